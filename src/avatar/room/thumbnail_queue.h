#pragma once

#include "avatar/figure/avatar_object_3d.h"
#include "engine/core/routine.h"

#include <deque>

namespace Quillon::Kinetra {

/// Takes turns on the room's one thumbnail renderer, so that no picture catches another's costume.
class ThumbnailQueue final : public Owner {
public:
    using Arrange = std::function<void(AvatarObject3D&)>;
    using Deliver = std::function<void(SnapshotPtr)>;

    explicit ThumbnailQueue(AvatarObject3D& pRenderer) : _renderer(pRenderer) {}

    /// When its turn comes, the avatar is arranged and its picture delivered, unless the owner has ended.
    void Render(const Owner& pOwner, Arrange pArrange, Deliver pDeliver);

private:
    struct Request {
        Lifetime owner;
        Arrange arrange;
        Deliver deliver;
    };

    void StartNext();

    Handle<AvatarObject3D> _renderer;
    std::deque<Request> _requests;
    bool _busy = false;
};

} // namespace Quillon::Kinetra
