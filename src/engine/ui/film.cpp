#include "engine/ui/film.h"

#include "engine/quick/sprites.h"

#include <QImageReader>

namespace Quillon {

namespace {

/// For a file that does not say how long its frames last.
constexpr float DEFAULT_FRAME_SECONDS = 0.05f;

} // namespace

// The frames are read one at a time as they come, since a whole film would take a lot of memory.
struct Film::Reel {
    QImageReader reader;
    QString shown;
    float frameSeconds = DEFAULT_FRAME_SECONDS;
};

Film::Film() = default;

Film::~Film() = default;

bool Film::Prepare(const AssetBundle& pBundle, std::string_view pName) {
    Stop();
    const std::string path = pBundle.Locate(pName, "webp");
    if (path.empty())
        return false;
    _reel = std::make_unique<Reel>();
    _reel->reader.setFileName(QString::fromStdString(":/" + path));
    Advance();
    return _reel != nullptr;
}

void Film::OnUpdate(float pDeltaTime) {
    if (!_playing || !_reel)
        return;
    _shownFor += pDeltaTime;
    // After a long stall it goes on from where it was, not racing to catch up.
    if (_shownFor >= _reel->frameSeconds) {
        _shownFor = std::fmod(_shownFor, _reel->frameSeconds);
        Advance();
    }
}

void Film::Advance() {
    Reel& reel = *_reel;
    QImage frame = reel.reader.read();
    if (frame.isNull()) {
        // At the end: open the file again and start over.
        const QString file = reel.reader.fileName();
        reel.reader.setFileName(QString());
        reel.reader.setFileName(file);
        frame = reel.reader.read();
    }
    if (frame.isNull()) {
        Log::Error(fmt::format("the film {} cannot be read", reel.reader.fileName().toStdString()));
        Stop();
        return;
    }
    if (const int milliseconds = reel.reader.nextImageDelay(); milliseconds > 0)
        reel.frameSeconds = static_cast<float>(milliseconds) / 1000;
    const QString previous = std::exchange(reel.shown, Sprites::Add(std::move(frame)));
    _frame = reel.shown.toStdString();
    if (!previous.isEmpty())
        Sprites::Forget(previous);
}

void Film::Stop() {
    _playing = false;
    _shownFor = 0;
    if (_reel && !_reel->shown.isEmpty()) {
        _frame = std::string();
        Sprites::Forget(_reel->shown);
    }
    _reel.reset();
}

// A bundle cannot be unloaded while one of its files is open.
void Film::OnDestroyed() {
    Stop();
}

} // namespace Quillon
