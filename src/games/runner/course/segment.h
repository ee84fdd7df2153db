#pragma once

#include "games/runner/course/course_items.h"

namespace Quillon::Kinetra {

/// One course piece with its obstacles and coins. It is made parked, and can be put into play again and again. The
/// ground and the scenery are not part of it (see Landscape).
class Segment final : public Component {
public:
    using Type = SegmentType;

    static constexpr float LANE_SIZE = 2.55f;

    /// For the screen reader's player, who keeps to the middle lane, only that lane's jumps and slides are built.
    static Segment& Create(const SegmentTemplate& pTemplate, const ObjectRef& pCourse, bool pForScreenReader);

    void Enable(Vec3 pPos);
    void Disable();
    void Pause();
    void Unpause();

    bool IsActive() const { return Object().ActiveSelf(); }
    Type GetType() const { return _type; }
    int Difficulty() const { return _difficultyLevel; }
    float Length() const { return _length; }
    /// Where the next piece begins.
    Vec3 SocketPosition() const { return Object().Position() + Vec3(0, 0, _length); }
    /// Nearest first.
    const std::vector<Handle<Obstacle>>& Obstacles() const { return _obstacles; }
    const std::vector<Handle<Coin>>& Coins() const { return _coins; }

private:
    void AddVolume();
    void AddItem(const SegmentTemplate::Item& pItem, bool pForScreenReader);

    Type _type = Type::Empty;
    int _difficultyLevel = 0;
    float _length = 0;
    std::vector<Handle<Coin>> _coins;
    std::vector<Handle<Obstacle>> _obstacles;
};

} // namespace Quillon::Kinetra
