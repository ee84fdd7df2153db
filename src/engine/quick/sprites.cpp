/*
 * Resolves sprite names to resources and hands out shared sources that can paint themselves at any
 * size. Vector files are rendered when painted; bitmaps are decoded on background threads, and the
 * first use of their pixels waits for that. Sources read from files stay in a table for the run
 * until nothing else holds them, while pixels added at run time have a table of their own and stay
 * until they are forgotten. The image provider serves the same sprites to QML by name.
 */
#include "engine/quick/sprites.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/asset_bundle.h"
#include "engine/quick/host.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQuickImageProvider>
#include <QThreadPool>

#include <fmt/format.h>

namespace Quillon {
namespace {

constexpr int PROVIDED_SIZE = 64;
constexpr QLatin1StringView MADE_PREFIX("made:");

// Not per run: a snapshot may be let go of while the run's state is being taken down.
std::map<QString, std::shared_ptr<const SpriteSource>> s_Made;
// Only counts up, so the name of a forgotten sprite is not given to other pixels.
int s_MadeCount = 0;
PerRun<std::map<QString, std::shared_ptr<const SpriteSource>>> s_Read;

// The name "a:b" leads to ":/a/b.svg". Otherwise the part before the first slash is the folder and
// the rest, further slashes included, is the name: "shop/icons/gem" is "icons/gem" in the bundle
// "shop". An empty result means not found.
QString Locate(const QString& pSprite) {
    if (pSprite.contains(':'))
        return ":/" + QString(pSprite).replace(':', '/') + ".svg";
    const QString folder = pSprite.section('/', 0, 0);
    const QString name = pSprite.section('/', 1);
    if (folder == "kit")
        return ":/qml/Kinetra/Kit/art/" + name + ".svg";
    const AssetBundle* bundle = AssetBundle::Find(folder.toStdString());
    if (!bundle)
        return {};
    // The order is the preference: where a name exists both as svg and as png, the svg is taken.
    for (const char* extension : {"svg", "png", "webp"})
        if (const std::string path = bundle->Locate(name.toStdString(), extension); !path.empty())
            return ":/" + QString::fromStdString(path);
    // The bundle may list the name as standing for another sprite, which is then located in the
    // same way.
    const Sprite listed = bundle->GetSprite(name.toStdString());
    return listed.empty() ? QString() : Locate(QString::fromStdString(listed));
}

/// A few threads that stay: the allocator gives each new thread memory of its own, which it keeps.
QThreadPool& Decoders() {
    static QThreadPool* const s_Pool = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(2);
        // A negative timeout keeps idle threads from expiring.
        pool->setExpiryTimeout(-1);
        return pool;
    }();
    return *s_Pool;
}

class Provider final : public QQuickImageProvider {
public:
    Provider() : QQuickImageProvider(Image) {}

    QImage requestImage(const QString& pId, QSize* pSize, const QSize&) override {
        // The name arrives percent-encoded in the URL. The size QML asks for is not used: the
        // picture is always a square of PROVIDED_SIZE.
        const auto source = Sprites::Find(QUrl::fromPercentEncoding(pId.toUtf8()));
        *pSize = {PROVIDED_SIZE, PROVIDED_SIZE};
        return source ? source->Render(*pSize) : QImage();
    }
};

} // namespace

std::shared_ptr<SpriteSource> SpriteSource::Decoding(QByteArray pEncoded, QString pName) {
    QBuffer header(&pEncoded);
    // Reads only the header, so the size is known for layout while the pixels are still being
    // decoded.
    const QSize size = QImageReader(&header).size();
    if (size.isEmpty()) {
        // Without a size in the header the image is decoded at once, and null tells the caller
        // that it is damaged.
        auto decoded = std::make_shared<SpriteSource>(QImage::fromData(pEncoded));
        return decoded->_size.isEmpty() ? nullptr : decoded;
    }
    std::shared_ptr<SpriteSource> source(new SpriteSource);
    source->_size = size;
    source->_name = std::move(pName);
    // A promise can only be moved; sharing it keeps the task copyable.
    auto decoded = std::make_shared<std::promise<QImage>>();
    source->_decoding = decoded->get_future().share();
    Decoders().start([decoded, encoded = std::move(pEncoded)] { decoded->set_value(QImage::fromData(encoded)); });
    return source;
}

const QImage& SpriteSource::Pixels() const {
    if (_decoding.valid()) {
        // The first call waits for the decoder and empties the future, so later calls return at
        // once and damage is logged a single time.
        _pixels = std::exchange(_decoding, {}).get();
        if (_pixels.isNull())
            Log::Error(fmt::format("the sprite '{}' is damaged", _name.toStdString()));
    }
    return _pixels;
}

void SpriteSource::Paint(QPainter& pPainter, const QRectF& pArea) const {
    pPainter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (_drawing)
        _drawing->render(&pPainter, pArea);
    else if (pArea.width() * 2 < Pixels().width())
        pPainter.drawImage(pArea,
                           Pixels().scaled(pArea.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    else
        pPainter.drawImage(pArea, Pixels());
}

QImage SpriteSource::Render(QSize pSize) const {
    QImage image(pSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    Paint(painter, image.rect());
    return image;
}

std::shared_ptr<const SpriteSource> Sprites::Find(const QString& pSprite) {
    if (pSprite.isEmpty())
        return nullptr;
    if (IsMadeAtRunTime(pSprite))
        return s_Made.contains(pSprite) ? s_Made[pSprite] : nullptr;
    // Located even when it has been read before, so that a bundle that is not loaded never goes unnoticed.
    QFile file(Locate(pSprite));
    // Adds an empty entry for a new name; the failure path below has to remove it again.
    auto& source = (*s_Read)[pSprite];
    if (source && !file.fileName().isEmpty())
        return source;
    if (!file.fileName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        source = file.fileName().endsWith(".svg") ? std::make_shared<SpriteSource>(bytes)
                                                  : SpriteSource::Decoding(std::move(bytes), pSprite);
        // A file that was read but has no size counts as damaged too.
        if (source && !source->Size().isEmpty())
            return source;
    }
    // Leaves no entry behind, so the next call tries the file again. The reference above is
    // dangling from here on.
    s_Read->erase(pSprite);
    Log::Error(
        fmt::format("the sprite '{}' is missing or damaged, or its bundle is not loaded", pSprite.toStdString()));
    return nullptr;
}

QString Sprites::Add(QImage pPixels) {
    const QString sprite = MADE_PREFIX + QString::number(++s_MadeCount);
    s_Made[sprite] = std::make_shared<SpriteSource>(std::move(pPixels));
    return sprite;
}

void Sprites::Forget(const QString& pSprite) {
    // Items that hold the source can go on drawing it; only later calls of Find return null.
    s_Made.erase(pSprite);
}

bool Sprites::IsMadeAtRunTime(const QString& pSprite) {
    return pSprite.startsWith(MADE_PREFIX);
}

void Sprites::ReleaseUnused() {
    // A count of one means that only this table holds the source. It is read again if it is asked
    // for later.
    std::erase_if(*s_Read, [](const auto& pEntry) { return pEntry.second.use_count() <= 1; });
}

QQuickImageProvider* Sprites::MakeImageProvider() {
    // The QML engine takes ownership when the provider is added to it.
    return new Provider;
}

void ReleaseUnusedAssets() {
    Sprites::ReleaseUnused();
    Host::Get().ReleaseUnused();
}

void ReleaseBetweenScreens() {
    ReleaseUnusedAssets();
    // Goes further than ReleaseUnusedAssets: the window also drops graphics resources that it can
    // make again.
    Host::Get().GetWindow().releaseResources();
}

} // namespace Quillon
