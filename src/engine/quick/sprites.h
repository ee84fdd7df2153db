#pragma once

#include <QImage>
#include <QSvgRenderer>

#include <memory>

class QQuickImageProvider;

namespace Quillon {

/// What a sprite's name stands for: a drawing, or pixels.
class SpriteSource {
public:
    explicit SpriteSource(const QByteArray& pDrawing) : _drawing(std::make_unique<QSvgRenderer>(pDrawing)) {}
    explicit SpriteSource(QImage pPixels) : _pixels(std::move(pPixels)) {}

    QSizeF Size() const { return _drawing ? _drawing->viewBoxF().size() : QSizeF(_pixels.size()); }
    void Paint(QPainter& pPainter, const QRectF& pArea) const;
    /// With premultiplied alpha.
    QImage Render(QSize pSize) const;

private:
    std::unique_ptr<QSvgRenderer> _drawing;
    QImage _pixels;
};

namespace Sprites {

/// Null for an empty name; also, with an error logged, for a sprite that is missing or whose bundle is not loaded.
std::shared_ptr<const SpriteSource> Find(const QString& pSprite);

/// Gives pixels made at run time a sprite name, until they are forgotten.
QString Add(QImage pPixels);
void Forget(const QString& pSprite);
/// A sprite that Add gave a name, such as a snapshot or a film's frame.
bool IsMadeAtRunTime(const QString& pSprite);
void ReleaseUnused();

/// Serves "image://sprite/<sprite>" to the toolkit's own items.
QQuickImageProvider* MakeImageProvider();

} // namespace Sprites
} // namespace Quillon
