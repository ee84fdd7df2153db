#pragma once

#include "engine/world/script.h"

#include <array>
#include <optional>

namespace Quillon {

/// Triangles about the origin. Which way round a triangle's corners go does not matter: the normals tell its front.
struct Shape {
    struct Point {
        Vec3 position;
        Vec3 normal;
        float alpha = 1;
    };

    /// None if the statement's word is no shape.
    static std::optional<Shape> Make(const Statement& pStatement, int pDetail);

    std::vector<Point> points;
    std::vector<std::array<unsigned, 3>> triangles;
};

} // namespace Quillon
