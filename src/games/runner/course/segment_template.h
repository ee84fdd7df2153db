#pragma once

#include "engine/core/named_enum.h"

#include <map>

namespace Quillon::Kinetra {

/// What gets a runner past an obstacle: a jump, a slide or another lane.
QUILLON_ENUM(ObstacleType, None = -1, Jump, Duck, Move);
QUILLON_ENUM(SegmentType, Empty, Start, Interactive, End);

/// The plan of one course piece. See docs/course-pieces.md.
struct SegmentTemplate {
    static constexpr float STEP_LENGTH = 2.5f;
    static constexpr int MAX_DIFFICULTY = 5;

    struct Item {
        /// None is a coin.
        ObstacleType obstacle;
        /// -1, 0 or 1, from the left.
        int lane;
        float z;
    };

    std::string name;
    SegmentType type = SegmentType::Interactive;
    int difficulty = 0;
    float length = 0;
    /// Nearest first.
    std::vector<Item> items = {};
};

using SegmentTemplates = std::map<std::string, SegmentTemplate>;

// These throw on a text that is not well formed.
SegmentTemplates ParseSegmentTemplates(std::string_view pText);
/// The numbers of a practice level's pieces, separated by commas or line breaks.
std::vector<int> ParseLevelFile(std::string_view pText);

} // namespace Quillon::Kinetra
