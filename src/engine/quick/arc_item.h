#pragma once

#include <QColor>
#include <QQuickItem>

namespace Quillon {

/// A round-ended stroke along a circle that fills its item, clockwise from the top. It is painted smooth at the size
/// it has on screen, which costs one small picture instead of a layer that the toolkit's outline would need.
class ArcItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Arc)
    /// The share of the circle, from 0 to 1.
    Q_PROPERTY(qreal fillAmount MEMBER _fillAmount NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(qreal thickness MEMBER _thickness NOTIFY lookChanged)

public:
    explicit ArcItem(QQuickItem* pParent = nullptr);

Q_SIGNALS:
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* pOld, UpdatePaintNodeData*) override;

private:
    QImage Paint(QSize pPixels) const;

    qreal _fillAmount = 0;
    QColor _color = Qt::white;
    qreal _thickness = 10;
    bool _stale = true;
    QSize _drawnPixels;
};

} // namespace Quillon
