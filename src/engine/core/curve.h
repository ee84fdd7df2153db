#pragma once

#include "engine/core/vector.h"

#include <vector>

namespace Quillon {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InCirc,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

float Eased(Ease pEase, float pT);

/// A smooth line through (time, value) keys that never overshoots them, and is flat beyond its ends.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> pKeys) : _keys(pKeys) {}

    /// Keys are added in order of time.
    void Add(float pTime, float pValue) { _keys.push_back({pTime, pValue}); }
    bool IsEmpty() const { return _keys.empty(); }
    float Evaluate(float pTime) const;

private:
    float Slope(size_t pIndex) const;

    std::vector<Vec2> _keys;
};

} // namespace Quillon
