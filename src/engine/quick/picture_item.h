#pragma once

#include <QQuickItem>

namespace Quillon {

class SpriteSource;

/// Shows a sprite, drawn at the size it has on screen.
class PictureItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Picture)
    Q_PROPERTY(QString sprite READ GetSprite WRITE SetSprite NOTIFY spriteChanged)
    /// Multiplies the sprite.
    Q_PROPERTY(QColor color MEMBER _color NOTIFY lookChanged)
    Q_PROPERTY(Mode mode MEMBER _mode NOTIFY lookChanged)
    /// Which part is kept by Crop, or where a Fit picture sits: 0 is left or top, 1 right or bottom.
    Q_PROPERTY(qreal alignX MEMBER _alignX NOTIFY lookChanged)
    Q_PROPERTY(qreal alignY MEMBER _alignY NOTIFY lookChanged)
    /// Where the sprite lies, in the item's own coordinates, in place of the mode. It may reach past the item, and only
    /// what lies within the item is drawn: a backdrop much larger than the window costs only what is seen of it.
    Q_PROPERTY(QRectF place MEMBER _place NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY lookChanged)
    /// Paints the outline in the colour instead of multiplying: for what is locked or not yet earned.
    Q_PROPERTY(bool silhouette MEMBER _silhouette NOTIFY lookChanged)
    /// Promises that it has no transparent pixel, which makes a large one cheaper.
    Q_PROPERTY(bool opaque MEMBER _opaque NOTIFY lookChanged)
    /// The largest scale at which it is still sharp.
    Q_PROPERTY(qreal sharpness MEMBER _sharpness NOTIFY lookChanged)
    Q_PROPERTY(qreal fillAmount MEMBER _fillAmount NOTIFY fillChanged)
    /// 0 fills from the left, 1 from the right.
    Q_PROPERTY(int fillOrigin MEMBER _fillOrigin NOTIFY fillChanged)

public:
    enum Mode { Fit, Crop, Stretch };
    Q_ENUM(Mode)

    explicit PictureItem(QQuickItem* pParent = nullptr);

    QString GetSprite() const { return _sprite; }
    void SetSprite(const QString& pSprite);

Q_SIGNALS:
    void spriteChanged();
    void lookChanged();
    void fillChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* pOld, UpdatePaintNodeData*) override;

private:
    QRectF SpriteArea() const;
    QImage Rasterise(const QRectF& pShown, QSize pPixels) const;

    QString _sprite;
    std::shared_ptr<const SpriteSource> _source;
    QColor _color = Qt::white;
    Mode _mode = Fit;
    qreal _alignX = 0.5, _alignY = 0.5;
    QRectF _place;
    qreal _radius = 0;
    qreal _sharpness = 1;
    qreal _fillAmount = 1;
    int _fillOrigin = 0;
    bool _silhouette = false, _opaque = false;
    bool _stale = true;
    QSize _drawnPixels;
    QRectF _drawnArea;
};

} // namespace Quillon
