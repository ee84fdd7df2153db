/*
 * Draws a sprite into an image of just the device pixels it covers, and shows that as a texture in
 * the scene graph. Changed properties only ask for an update; updatePaintNode then decides whether
 * new pixels are needed or only the node's rectangles move. Changes of sprite or look set _stale,
 * while a new size or scale is noticed by comparing with what was last drawn. Small results are
 * shared between items through a cache that lasts for the run.
 */
#include "engine/quick/picture_item.h"

#include "engine/core/per_run.h"
#include "engine/quick/host.h"
#include "engine/quick/sprites.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QSGImageNode>

namespace Quillon {
namespace {

constexpr int MOST_PIXELS_A_SIDE = 4096;
// The cost of an entry is its size in bytes, so this holds sixteen pictures of the largest size
// allowed below.
constexpr qsizetype CACHE_BYTES = 1 << 20;
/// A larger picture is a card, a backdrop or a hero, shown by few items at a time, and is drawn again when it comes
/// back: a copy here would only double the pixels that its texture holds.
constexpr qsizetype MOST_CACHED_BYTES = 128 * 128 * 4;

/// Spares drawing the same small picture many times: rows of stars, medals, the icons of a list.
struct RasterCache : QCache<QString, QImage> {
    RasterCache() : QCache(CACHE_BYTES) {}
};

PerRun<RasterCache> s_Rasters;

// Needs 32-bit premultiplied pixels, so colour and alpha are scaled alike: half-clear white (128,
// 128, 128, 128) times opaque red becomes (128, 0, 0, 128). A silhouette first turns each pixel
// into white of the same alpha, so only the shape is left.
void Tint(QImage& pImage, QColor pColor, bool pSilhouette) {
    const QRgb by = qPremultiply(pColor.rgba());
    auto* pixels = reinterpret_cast<QRgb*>(pImage.bits());
    for (qsizetype i = 0, count = pImage.sizeInBytes() / 4; i < count; ++i) {
        const int alpha = qAlpha(pixels[i]);
        const QRgb own = pSilhouette ? qRgba(alpha, alpha, alpha, alpha) : pixels[i];
        pixels[i] = qRgba(qRed(own) * qRed(by) / 255, qGreen(own) * qGreen(by) / 255, qBlue(own) * qBlue(by) / 255,
                          alpha * qAlpha(by) / 255);
    }
}

void RoundCorners(QImage& pImage, qreal pRadius) {
    QPainterPath corners;
    corners.addRect(pImage.rect());
    // Under the path's default odd-even rule the area inside both shapes cancels out. Only the
    // four corners are filled, and DestinationOut erases them.
    corners.addRoundedRect(pImage.rect(), pRadius, pRadius);
    QPainter painter(&pImage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

// Maps a part given in fractions onto a rectangle: (0.5, 0, 0.5, 1) of (10, 0, 200, 50) is (110,
// 0, 100, 50).
QRectF Portion(const QRectF& pWhole, const QRectF& pUnit) {
    return {pWhole.x() + pUnit.x() * pWhole.width(), pWhole.y() + pUnit.y() * pWhole.height(),
            pUnit.width() * pWhole.width(), pUnit.height() * pWhole.height()};
}

} // namespace

PictureItem::PictureItem(QQuickItem* pParent) : QQuickItem(pParent) {
    setFlag(ItemHasContents);
    for (const auto changed : {&PictureItem::spriteChanged, &PictureItem::lookChanged})
        connect(this, changed, this, [this] {
            _stale = true;
            update();
        });
    connect(this, &PictureItem::fillChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    // An item that is hidden from the start gets no node, so it has to ask again when it is shown.
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
    // The scale of the display can change while the item keeps its size in canvas units.
    connect(&Host::Get().GetDisplay(), &Display::changed, this, &QQuickItem::update);
}

void PictureItem::SetSprite(const QString& pSprite) {
    if (std::exchange(_sprite, pSprite) == pSprite)
        return;
    _source = Sprites::Find(pSprite);
    Q_EMIT spriteChanged();
}

QRectF PictureItem::SpriteArea() const {
    if (!_place.isEmpty())
        return _place;
    if (_mode == Stretch)
        return boundingRect();
    // Needs a source. For a square sprite in an item of 200 by 100, centred, Fit gives 100 by 100
    // at x = 50, and Crop gives 200 by 200 at y = -50.
    const QSizeF area =
        _source->Size().scaled(size(), _mode == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    return {QPointF((width() - area.width()) * _alignX, (height() - area.height()) * _alignY), area};
}

QImage PictureItem::Rasterise(const QRectF& pShown, QSize pPixels) const {
    // A new property that alters the pixels has to join this key, or items that differ in it would
    // share one picture.
    const QString key =
        _sprite + QString::asprintf(" %d %d %x %d %g %g %g %d %d %g %g %g %g", pPixels.width(), pPixels.height(),
                                    _color.rgba(), _mode, _alignX, _alignY, _radius, _silhouette, _opaque, _place.x(),
                                    _place.y(), _place.width(), _place.height());
    if (const QImage* cached = s_Rasters->object(key))
        return *cached;

    QImage image(pPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const qreal scale = pPixels.width() / pShown.width();
    {
        // The block ends the painter before the steps below change the same pixels.
        QPainter painter(&image);
        const auto toPixels = QTransform::fromScale(scale, pPixels.height() / pShown.height());
        // Shifted so that the top left of the shown part falls on the image's origin; what lies
        // outside the image is clipped.
        _source->Paint(painter, toPixels.mapRect(SpriteArea().translated(-pShown.topLeft())));
    }
    if (_color != Qt::white || _silhouette)
        Tint(image, _color, _silhouette);
    // The radius is in canvas units, the image in pixels.
    if (_radius > 0)
        RoundCorners(image, _radius * scale);
    if (_opaque)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    // Pixels made at run time are shown once, by one item: a film's frames would only push the others out.
    if (!Sprites::IsMadeAtRunTime(_sprite) && image.sizeInBytes() <= MOST_CACHED_BYTES)
        s_Rasters->insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QSGNode* PictureItem::updatePaintNode(QSGNode* pOld, UpdatePaintNodeData*) {
    // A hidden item that already has a node keeps it, so it can come back without being drawn
    // again. A node deleted here must not be returned.
    if (!_source || size().isEmpty() || _fillAmount <= 0 || (!pOld && !isVisible())) {
        delete pOld;
        return nullptr;
    }
    const QRectF shown = SpriteArea() & boundingRect();
    // 100 by 40 units at a pixel scale of 0.72 on a display with a ratio of 2 make 144 by 58
    // pixels.
    const qreal scale = Host::Get().GetDisplay().DevicePixelScale(*this) * _sharpness;
    const QSize pixels =
        (shown.size() * scale).toSize().expandedTo({1, 1}).boundedTo({MOST_PIXELS_A_SIDE, MOST_PIXELS_A_SIDE});

    auto* node = pOld ? static_cast<QSGImageNode*>(pOld) : window()->createImageNode();
    if (!pOld || _stale || pixels != _drawnPixels || shown != _drawnArea) {
        const auto options = _opaque ? QQuickWindow::TextureIsOpaque : QQuickWindow::TextureCanUseAtlas;
        node->setTexture(window()->createTextureFromImage(Rasterise(shown, pixels), options));
        // The node deletes the texture, as nothing here keeps a pointer to it.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        _drawnPixels = pixels;
        _drawnArea = shown;
        _stale = false;
    }
    const qreal amount = std::min(_fillAmount, 1.0);
    // An amount of 0.25 from the right gives (0.75, 0, 0.25, 1). Cutting the target and the source
    // alike uncovers the picture instead of squeezing it, and needs no new pixels.
    const QRectF filled(_fillOrigin == 0 ? 0 : 1 - amount, 0, amount, 1);
    node->setRect(Portion(shown, filled));
    node->setSourceRect(Portion(QRectF(QPointF(), pixels), filled));
    return node;
}

} // namespace Quillon
