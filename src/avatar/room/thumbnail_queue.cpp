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
    // The picture is drawn once this frame is over, with the costume's parts in place by then; waiting a frame more
    // for each would make a page of them twice as slow.
    _renderer->Capture(*this, [this, request](SnapshotPtr pPicture) {
        _busy = false;
        if (request.owner.IsAlive())
            request.deliver(std::move(pPicture));
        StartNext();
    });
}

} // namespace Quillon::Kinetra
