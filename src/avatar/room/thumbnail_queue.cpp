#include "avatar/room/thumbnail_queue.h"

namespace Quillon::Kinetra {

void ThumbnailQueue::Render(const Owner& pOwner, Arrange pArrange, Deliver pDeliver) {
    _requests.push_back({pOwner.Life(), std::move(pArrange), std::move(pDeliver)});
    StartNext();
}

void ThumbnailQueue::StartNext() {
    std::erase_if(_requests, [](const Request& pRequest) { return !pRequest.owner.IsAlive(); });
    if (_busy || _requests.empty())
        return;

    const Request request = std::move(_requests.front());
    _requests.pop_front();
    request.arrange(*_renderer);
    _busy = true;
    StartRoutine(*this, Take(request));
}

// A costume that was put on in this frame has its parts in place only once the frame is over, so the picture is taken
// of the next one.
Routine ThumbnailQueue::Take(Request pRequest) {
    co_await Wait::NextFrame();
    _renderer->Capture(*this, [this, pRequest](SnapshotPtr pPicture) {
        _busy = false;
        if (pRequest.owner.IsAlive())
            pRequest.deliver(std::move(pPicture));
        StartNext();
    });
}

} // namespace Quillon::Kinetra
