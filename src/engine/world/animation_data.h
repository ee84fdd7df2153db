#pragma once

#include "engine/core/curve.h"
#include "engine/io/asset_bundle.h"

#include <array>

namespace Quillon {

/// How one joint differs from its rest: three angles, three distances and three changes of scale.
using JointPose = std::array<float, 9>;

struct AnimationState {
    struct Track {
        size_t joint;
        std::array<Curve, 9> curves;
    };

    std::string name;
    float length = 1;
    float fade = 0;
    bool loop = false;
    /// Plays once on top of whatever else is playing.
    bool overlay = false;
    /// Jumps from key to key.
    bool stepped = false;
    std::vector<std::string> triggers;
    /// "Parameter:value" for each integer that chooses it.
    std::vector<std::string> conditions;
    std::string next;

    std::vector<float> keyTimes;
    std::vector<Track> tracks;
    Curve lift;
    std::vector<std::pair<float, std::string>> events;
};

struct AnimationData {
    /// A ball on a joint that may rest on the floor but not sink into it.
    struct Contact {
        size_t joint;
        Vec3 at;
        float radius;
    };

    /// Throws on a fault in the text.
    static AnimationData Build(const std::string& pName, std::string_view pText, const AssetBundle* pBundle);

    std::vector<std::string> joints;
    std::vector<AnimationState> states;
    std::optional<size_t> groundJoint;
    std::vector<Contact> contacts;
    /// The float parameter that multiplies every state's speed, or empty.
    std::string speedParameter;
};

} // namespace Quillon
