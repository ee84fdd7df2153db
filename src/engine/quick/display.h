#pragma once

#include <QQuickItem>
#include <QQuickWindow>

namespace Quillon {

/// What a template may know of the screen.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The canvas, in its own units.
    Q_PROPERTY(qreal width READ Width NOTIFY changed)
    Q_PROPERTY(qreal height READ Height NOTIFY changed)
    Q_PROPERTY(bool portrait READ IsPortrait NOTIFY changed)
    /// Window pixels in one canvas unit.
    Q_PROPERTY(qreal pixelScale READ PixelScale NOTIFY changed)
    /// For what has to lie above everything else.
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas CONSTANT)

public:
    static constexpr qreal SHORT_SIDE = 1500;

    qreal Width() const { return _pixels.width() / PixelScale(); }
    qreal Height() const { return _pixels.height() / PixelScale(); }
    bool IsPortrait() const { return _pixels.height() >= _pixels.width(); }
    qreal PixelScale() const { return std::min(_pixels.width(), _pixels.height()) / SHORT_SIDE; }
    /// The device's pixels in one canvas unit, where an item paints pixels of its own.
    qreal DevicePixelScale(const QQuickItem& pItem) const {
        return PixelScale() * pItem.window()->effectiveDevicePixelRatio();
    }

    void Resize(QSizeF pPixels) {
        _pixels = pPixels.expandedTo({1, 1});
        Q_EMIT changed();
    }

    QQuickItem* canvas = nullptr;

Q_SIGNALS:
    void changed();

private:
    QSizeF _pixels{1, 1};
};

} // namespace Quillon
