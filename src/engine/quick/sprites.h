#pragma once

#include <QImage>
#include <QSvgRenderer>

#include <future>
#include <memory>

class QQuickImageProvider;

namespace Quillon {

/// What a sprite's name stands for: a drawing, or pixels.
class SpriteSource {
public:
    explicit SpriteSource(const QByteArray& pDrawing) : _drawing(std::make_unique<QSvgRenderer>(pDrawing)) {}
    explicit SpriteSource(QImage pPixels) : _pixels(std::move(pPixels)), _size(_pixels.size()) {}
    /// A compressed picture, decoded on a worker so that a screen of them is not held up; null if it cannot be read.
    static std::shared_ptr<SpriteSource> Decoding(QByteArray pEncoded, QString pName);

    QSizeF Size() const { return _drawing ? _drawing->viewBoxF().size() : QSizeF(_size); }
    void Paint(QPainter& pPainter, const QRectF& pArea) const;
    /// With premultiplied alpha.
    QImage Render(QSize pSize) const;

private:
    SpriteSource() = default;
    /// Waits for the decoding, the first time.
    const QImage& Pixels() const;

    std::unique_ptr<QSvgRenderer> _drawing;
    mutable QImage _pixels;
    QSize _size;
    mutable std::shared_future<QImage> _decoding;
    QString _name;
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
