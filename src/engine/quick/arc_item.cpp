/*
 * Paints the arc into an image on the CPU and shows that image as a texture on a scene graph node.
 * A change of look marks the picture stale, while size and display changes only request a pass;
 * updatePaintNode then compares pixel sizes and repaints only if the picture no longer fits.
 */
#include "engine/quick/arc_item.h"

#include "engine/quick/host.h"

#include <QPainter>
#include <QSGImageNode>

namespace Quillon {
namespace {

/// A sixteenth of a degree, the painter's unit of angle.
constexpr int SIXTEENTHS = 16;
constexpr int TOP = 90 * SIXTEENTHS;
constexpr int WHOLE_TURN = 360 * SIXTEENTHS;

} // namespace

ArcItem::ArcItem(QQuickItem* pParent) : QQuickItem(pParent) {
    setFlag(ItemHasContents);
    connect(this, &ArcItem::lookChanged, this, [this] {
        _stale = true;
        update();
    });
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    connect(&Host::Get().GetDisplay(), &Display::changed, this, &QQuickItem::update);
}

QImage ArcItem::Paint(QSize pPixels) const {
    QImage image(pPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const qreal scale = pPixels.width() / width();
    const qreal stroke = _thickness * scale;
    // A stroke straddles its path, so the circle shrinks by one stroke width to stay inside the
    // image: 100 pixels with a stroke of 10 give a circle from 5 to 95.
    const qreal side = std::min(pPixels.width(), pPixels.height()) - stroke;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(_color, stroke, Qt::SolidLine, Qt::RoundCap));
    const QRectF circle((pPixels.width() - side) / 2, (pPixels.height() - side) / 2, side, side);
    // A quarter fill gives 1440 sixteenths, and anything above 1 counts as a full turn. The span
    // is negated below because the painter counts angles counterclockwise.
    const int span = static_cast<int>(std::lround(std::min(_fillAmount, 1.0) * WHOLE_TURN));
    if (span >= WHOLE_TURN)
        painter.drawEllipse(circle);
    else
        painter.drawArc(circle, TOP, -span);
    return image;
}

QSGNode* ArcItem::updatePaintNode(QSGNode* pOld, UpdatePaintNodeData*) {
    // Leaving early here also keeps Paint from dividing by a width of zero.
    if (size().isEmpty() || _fillAmount <= 0 || _thickness <= 0) {
        delete pOld;
        return nullptr;
    }
    const qreal scale = Host::Get().GetDisplay().DevicePixelScale(*this);
    const QSize pixels = (size() * scale).toSize().expandedTo({1, 1});
    auto* node = pOld ? static_cast<QSGImageNode*>(pOld) : window()->createImageNode();
    if (!pOld || _stale || pixels != _drawnPixels) {
        node->setTexture(window()->createTextureFromImage(Paint(pixels), QQuickWindow::TextureCanUseAtlas));
        // The node frees its texture when it gets another or is deleted.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        _drawnPixels = pixels;
        _stale = false;
    }
    node->setRect(boundingRect());
    node->setSourceRect(QRectF(QPointF(), pixels));
    return node;
}

} // namespace Quillon
