/*
 * Builds triangle meshes from shape statements. Make picks a maker by the statement's word, and
 * the maker reads its own options. Round shapes describe a profile from top to bottom, which
 * Revolve sweeps about the y axis; flat outlines go through Extrude, and boxes, planes and tubes
 * lay out their points with AddGrid directly. Many makers build at unit size and leave the size
 * option to Stretched at the end. A point carries one normal, so a sharp edge needs two points at
 * the same place.
 */
#include "engine/world/shapes.h"

#include <functional>
#include <map>
#include <numeric>

namespace Quillon {
namespace {

constexpr Vec3 UNIT = Vec3::All(1);
constexpr Vec3 UP{0, 1, 0};
constexpr Vec2 FULL_TURN{0, 360};
/// Edges sharper than about 50 degrees stay sharp.
constexpr float CREASE_COSINE = 0.64f;
constexpr int STEPS_BETWEEN_TUBE_POINTS = 4;

/// A line of (radius, height) points from top to bottom, with their normals.
using Profile = std::vector<Shape::Point>;

float Sin(float pDegrees) {
    return std::sin(pDegrees * RADIANS_PER_DEGREE);
}

float Cos(float pDegrees) {
    return std::cos(pDegrees * RADIANS_PER_DEGREE);
}

// Appends to what the shape already holds, so its indices start from the current point count.
// Points are asked for row by row and column by column, an order Tube relies on. In a grid 3 wide,
// point 4 adds the triangles 4, 3, 1 and 3, 0, 1.
void AddGrid(Shape& pShape, unsigned pRows, unsigned pColumns,
             const std::function<Shape::Point(unsigned, unsigned)>& pAt) {
    for (unsigned row = 0; row < pRows; ++row) {
        for (unsigned column = 0; column < pColumns; ++column) {
            const auto here = static_cast<unsigned>(pShape.points.size());
            pShape.points.push_back(pAt(row, column));
            if (row > 0 && column > 0) {
                pShape.triangles.push_back({here, here - 1, here - pColumns});
                pShape.triangles.push_back({here - 1, here - pColumns - 1, here - pColumns});
            }
        }
    }
}

Shape Stretched(Shape pShape, Vec3 pSize) {
    for (auto& point : pShape.points) {
        point.position = point.position.Scaled(pSize);
        // Normals take the inverse scale to stay upright on the stretched surface: with a size of
        // 2,1,1 a normal of (0.71, 0.71, 0) becomes (0.45, 0.89, 0).
        point.normal = point.normal.Unscaled(pSize).Normalized();
    }
    return pShape;
}

/// Angles run from the top (0) to the bottom (180).
void AddArc(Profile& pProfile, Vec3 pCentre, float pRadius, Vec2 pAngles, int pDetail) {
    // The step count follows the angle covered: a detail of 24 over 180 degrees gives 14 steps and
    // so 15 points. At least one step keeps the division below valid.
    const int steps = std::max(1, RoundToInt(pDetail * std::abs(pAngles.y - pAngles.x) / 300));
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(pAngles.x, pAngles.y, static_cast<float>(step) / steps);
        const Vec3 normal{Sin(angle), Cos(angle)};
        pProfile.push_back({pCentre + normal * pRadius, normal});
    }
}

/// Gives a line normals on its left, smooth except at its sharp corners.
Profile Outline(const std::vector<Vec3>& pLine) {
    // Turns the direction of a segment a quarter to the left. A line going straight down, (0, -1),
    // gets the normal (1, 0), which points away from the axis. The line must have two points or
    // more.
    const auto normalAfter = [&](size_t pIndex) {
        const Vec3 along = (pLine[pIndex + 1] - pLine[pIndex]).Normalized();
        return Vec3(-along.y, along.x);
    };
    Profile profile;
    for (size_t i = 0; i < pLine.size(); ++i) {
        // The first and last points have one neighbouring segment, so before and after are the
        // same there and the ends never split.
        const Vec3 before = normalAfter(i == 0 ? 0 : i - 1);
        const Vec3 after = normalAfter(std::min(i, pLine.size() - 2));
        if (before.Dot(after) < CREASE_COSINE)
            profile.insert(profile.end(), {{pLine[i], before}, {pLine[i], after}});
        else
            profile.push_back({pLine[i], (before + after).Normalized()});
    }
    return profile;
}

/// Turns a profile about the y axis. The sweep starts at +z and goes toward +x.
Shape Revolve(const Profile& pProfile, const Statement& pStatement, int pDetail) {
    const Vec2 sweep = pStatement.Pair("sweep", FULL_TURN);
    // A quarter sweep at a detail of 24 gives 6 steps and 7 columns. In a full turn the last
    // column lies on the first, as separate points. A single number for sweep means the same start
    // and end angle, so a half turn is written "0,180".
    const int steps = std::max(2, RoundToInt(pDetail * std::abs(sweep.y - sweep.x) / FULL_TURN.y));
    Shape shape;
    AddGrid(shape, pProfile.size(), steps + 1, [&](unsigned pRow, unsigned pColumn) {
        const float angle = Lerp(sweep.x, sweep.y, static_cast<float>(pColumn) / steps);
        const auto turn = [&](Vec3 pFlat) { return Vec3(pFlat.x * Sin(angle), pFlat.y, pFlat.x * Cos(angle)); };
        return Shape::Point{turn(pProfile[pRow].position), turn(pProfile[pRow].normal), pProfile[pRow].alpha};
    });
    return shape;
}

Shape Sphere(const Statement& pStatement, int pDetail) {
    Profile profile;
    // The radius of 0.5 makes size the full width of the sphere. An arc of "0,90" leaves the upper
    // half, open below.
    AddArc(profile, {}, 0.5f, pStatement.Pair("arc", {0, 180}), pDetail);
    return Stretched(Revolve(profile, pStatement, pDetail), pStatement.Vector("size", UNIT));
}

Shape Cylinder(const Statement& pStatement, int pDetail) {
    const Vec3 size = pStatement.Vector("size", UNIT);
    const float bottom = size.x / 2;
    const float top = bottom * pStatement.Number("taper", pStatement.word == "cone" ? 0 : 1);
    const float half = size.y / 2;
    // The rounding may not exceed half the height or the bottom radius, or the two arcs would pass
    // each other.
    const float round = std::min({pStatement.Number("round", 0), half, bottom});
    Profile profile;
    if (round > 0) {
        // The angle at which the arcs meet the slanted side, so that the shading runs on without a
        // crease. A straight cylinder gives 90; a cone with a bottom radius of 0.5 and a height of
        // 1 gives about 63.4, whose normal (0.89, 0.45) is at right angles to its side.
        const float side = 90 - std::atan2(bottom - top, size.y) / RADIANS_PER_DEGREE;
        profile.push_back({{0, half}, UP});
        AddArc(profile, {std::max(top - round, 0.f), half - round}, round, {0, side}, pDetail * 2 / 3);
        AddArc(profile, {bottom - round, round - half}, round, {side, 180}, pDetail * 2 / 3);
        profile.push_back({{0, -half}, -UP});
    } else {
        const Vec3 side = Vec3(size.y, bottom - top).Normalized();
        profile = {{{top, half}, side}, {{bottom, -half}, side}};
        if (!pStatement.Flag("open")) {
            // The rim points are repeated with the cap's normal, which keeps the edge between cap
            // and side sharp.
            profile.insert(profile.begin(), {{{0, half}, UP}, {{top, half}, UP}});
            profile.insert(profile.end(), {{{bottom, -half}, -UP}, {{0, -half}, -UP}});
        }
    }
    // The profile is round with the width size.x, so the depth comes from stretching z: a size of
    // 2,1,1 scales z by 0.5.
    return Stretched(Revolve(profile, pStatement, pDetail), {1, 1, size.z / size.x});
}

Shape Capsule(const Statement& pStatement, int pDetail) {
    const Vec3 from = pStatement.Vector("from");
    const Vec3 span = pStatement.Vector("to", UP) - from;
    const Vec2 radius = pStatement.Pair("radius", {0.1f, 0.1f});
    Profile profile;
    // Built upright with the start at the origin, then turned and moved into place below. The
    // first radius belongs to from and the second to to, which is the top of the profile and so
    // comes first.
    AddArc(profile, {0, span.Length()}, radius.y, {0, 90}, pDetail);
    AddArc(profile, {}, radius.x, {90, 180}, pDetail);
    Shape shape = Revolve(profile, pStatement, pDetail);
    const Quat turn = Quat::FromTo(UP, span);
    for (auto& point : shape.points)
        point = {from + turn * point.position, turn * point.normal};
    return shape;
}

Shape Torus(const Statement& pStatement, int pDetail) {
    const Vec2 radius = pStatement.Pair("radius", {0.5f, 0.1f});
    Profile profile;
    // The arc goes right round a centre that lies radius.x from the axis; radius.y is the
    // thickness of the ring, measured from that centre.
    AddArc(profile, {radius.x, 0}, radius.y, FULL_TURN, std::max(4, pDetail / 2));
    return Stretched(Revolve(profile, pStatement, pDetail), pStatement.Vector("size", UNIT));
}

Shape Lathe(const Statement& pStatement, int pDetail) {
    // Outline puts normals on the left, which is outward only for a line that runs downward, so a
    // profile written from the bottom up is reversed. One that starts and ends at the same height
    // keeps its order.
    auto line = pStatement.Points("profile");
    if (line.front().y < line.back().y)
        std::ranges::reverse(line);
    return Stretched(Revolve(Outline(line), pStatement, pDetail), pStatement.Vector("size", UNIT));
}

Shape Disc(const Statement& pStatement, int pDetail) {
    const Profile hard{{{0, 0}, UP}, {{0.5f, 0}, UP}};
    // The blob is opaque out to 0.36 and fades to nothing at its edge.
    const Profile soft{{{0, 0}, UP}, {{0.36f, 0}, UP}, {{0.5f, 0}, UP, 0}};
    return Stretched(Revolve(pStatement.word == "blob" ? soft : hard, pStatement, pDetail),
                     pStatement.Vector("size", UNIT));
}

Shape Plane(const Statement& pStatement, int) {
    Shape shape;
    AddGrid(shape, 2, 2, [](unsigned pRow, unsigned pColumn) {
        return Shape::Point{{pColumn - 0.5f, 0, pRow - 0.5f}, UP};
    });
    return Stretched(shape, pStatement.Vector("size", UNIT));
}

Shape Box(const Statement& pStatement, int) {
    const Vec3 half = pStatement.Vector("size", UNIT) / 2;
    const float round = std::min({pStatement.Number("round", 0), half.x, half.y, half.z});
    // Each face reaches half-way round its edges, where it meets its neighbours.
    const std::vector<Vec2> stops =
        round > 0 ? std::vector<Vec2>{{-1, -1}, {-1, 0}, {1, 0}, {1, 1}} : std::vector<Vec2>{{-1, 0}, {1, 0}};
    Shape shape;
    for (int face = 0; face < 6; ++face) {
        AddGrid(shape, stops.size(), stops.size(), [&](unsigned pRow, unsigned pColumn) {
            Vec3 corner, lean;
            corner[face % 3] = lean[face % 3] = face < 3 ? 1 : -1;
            corner[(face + 1) % 3] = stops[pRow].x;
            lean[(face + 1) % 3] = stops[pRow].y;
            corner[(face + 2) % 3] = stops[pColumn].x;
            lean[(face + 2) % 3] = stops[pColumn].y;
            const Vec3 normal = lean.Normalized();
            return Shape::Point{corner.Scaled(half - Vec3::All(round)) + normal * round, normal};
        });
    }
    return shape;
}

// Twice the signed area of the triangle in the xy plane: positive if the corners run
// counter-clockwise, zero if they lie on a line.
float Turn(Vec3 pA, Vec3 pB, Vec3 pC) {
    return (pB - pA).Cross(pC - pA).z;
}

/// Cuts a clockwise outline into triangles by clipping its ears.
std::vector<std::array<unsigned, 3>> Triangulate(const std::vector<Vec3>& pOutline) {
    std::vector<unsigned> left(pOutline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<unsigned, 3>> triangles;
    // Misses counts the failures in a row. Once every remaining corner has been tried in vain the
    // loop ends, so an outline that crosses itself yields fewer triangles instead of hanging. A
    // plain outline of n points gives n - 2.
    for (size_t i = 0, misses = 0; left.size() > 2 && misses < left.size(); ++i) {
        const std::array ear{left[i % left.size()], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
        const Vec3 a = pOutline[ear[0]], b = pOutline[ear[1]], c = pOutline[ear[2]];
        // Another corner inside the candidate or on its border rules it out, since the cut would
        // run across the outline there.
        const bool blocked = std::ranges::any_of(left, [&](unsigned pOther) {
            const Vec3 point = pOutline[pOther];
            return std::ranges::count(ear, pOther) == 0 && Turn(a, b, point) <= 0 && Turn(b, c, point) <= 0 &&
                   Turn(c, a, point) <= 0;
        });
        if (Turn(a, b, c) > 0 || blocked) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        std::erase(left, ear[1]);
        misses = 0;
    }
    return triangles;
}

Shape Extrude(std::vector<Vec3> pOutline, const Statement& pStatement) {
    // The sum is twice the signed area, so a positive one means counter-clockwise. Both
    // Triangulate and the outward normals from Outline depend on a clockwise order.
    float area = 0;
    for (size_t i = 0; i < pOutline.size(); ++i)
        area += Turn({}, pOutline[i], pOutline[(i + 1) % pOutline.size()]);
    if (area > 0)
        std::ranges::reverse(pOutline);

    const float half = pStatement.Number("depth", 0.1f) / 2;
    Shape shape;
    for (const float side : {-1.f, 1.f}) {
        // Each cap has its own points because the normals differ. Triangulate counts from 0 within
        // the outline, hence the offset.
        const auto first = static_cast<unsigned>(shape.points.size());
        for (const Vec3 point : pOutline)
            shape.points.push_back({{point.x, point.y, half * side}, {0, 0, side}});
        for (const auto& [a, b, c] : Triangulate(pOutline))
            shape.triangles.push_back({first + a, first + b, first + c});
    }
    // Closes the line for the rim, after the caps are cut, because they need each corner just
    // once. Outline does not blend its two ends, so the rim keeps a crease at the first point even
    // if the outline is smooth there.
    pOutline.push_back(pOutline.front());
    const Profile rim = Outline(pOutline);
    AddGrid(shape, rim.size(), 2, [&](unsigned pRow, unsigned pColumn) {
        return Shape::Point{rim[pRow].position + Vec3(0, 0, pColumn == 0 ? -half : half), rim[pRow].normal};
    });
    return Stretched(shape, pStatement.Vector("size", UNIT));
}

Shape Prism(const Statement& pStatement, int) {
    return Extrude(pStatement.Points("points"), pStatement);
}

Shape Star(const Statement& pStatement, int) {
    const int corners = 2 * std::max(2, RoundToInt(pStatement.Number("tips", 5)));
    const Vec2 radius = pStatement.Pair("radius", {0.5f, 0.24f});
    std::vector<Vec3> outline;
    for (int i = 0; i < corners; ++i) {
        // Five tips give ten corners 36 degrees apart, starting with a tip at the top. A single
        // radius puts them all on one circle: three tips then make a hexagon.
        const float angle = FULL_TURN.y * i / corners;
        outline.push_back(Vec3(Sin(angle), Cos(angle)) * (i % 2 == 0 ? radius.x : radius.y));
    }
    return Extrude(outline, pStatement);
}

Shape Tube(const Statement& pStatement, int pDetail) {
    const auto path = pStatement.Points("path");
    const auto radii = pStatement.ParseNumbers(pStatement.String("radius", "0.05"));
    const int last = static_cast<int>(path.size()) - 1;
    // Beyond either end the end point repeats, which gives the curve the four neighbours it needs
    // everywhere.
    const auto knot = [&](int pIndex) { return path[std::clamp(pIndex, 0, last)]; };
    // A Catmull-Rom curve, which passes through every path point. With three points, 0.75 falls
    // half-way along the second segment; the clamp on i lets 1 reach the last point with t = 1.
    const auto along = [&](float pT) {
        const int i = std::clamp(static_cast<int>(pT * last), 0, last - 1);
        const float t = pT * last - i;
        const Vec3 a = knot(i - 1), b = knot(i), c = knot(i + 1), d = knot(i + 2);
        return b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) * (t / 2);
    };
    const auto radiusAt = [&](float pT) {
        // Radii are spread evenly over the path: with "0.1,0.05,0.02", a pT of 0.25 gives 0.075.
        // Rounding up, rather than adding one, keeps pT = 1 inside the list.
        const float at = pT * (radii.size() - 1);
        return Lerp(radii[static_cast<size_t>(at)], radii[static_cast<size_t>(std::ceil(at))], at - std::floor(at));
    };

    const int rings = last * STEPS_BETWEEN_TUBE_POINTS;
    const int sides = std::max(4, pDetail * 2 / 3);
    Quat frame;
    Shape shape;
    // A ring before the first and one after the last close the ends.
    AddGrid(shape, rings + 3, sides + 1, [&](unsigned pRow, unsigned pColumn) {
        const int ring = static_cast<int>(pRow) - 1;
        const float t = Clamp01(static_cast<float>(ring) / rings);
        const Vec3 ahead = (along(Clamp01(t + 0.01f)) - along(Clamp01(t - 0.01f))).Normalized();
        // Turns the previous ring's frame toward the new direction instead of building one afresh,
        // so the tube does not twist between rings. It must happen once per ring, before the other
        // columns use it.
        if (pColumn == 0)
            frame = Quat::FromTo(frame * UP, ahead) * frame;
        const float angle = FULL_TURN.y * pColumn / sides;
        const bool end = ring < 0 || ring > rings;
        // On the two extra rings every column lands on a single point, pushed out along the path
        // by 0.7 of the radius, which makes a blunt tip.
        const Vec3 normal = end ? ahead * (ring < 0 ? -1 : 1) : frame * Vec3(Sin(angle), 0, Cos(angle));
        return Shape::Point{along(t) + normal * radiusAt(t) * (end ? 0.7f : 1), normal};
    });
    return shape;
}

} // namespace

std::optional<Shape> Shape::Make(const Statement& pStatement, int pDetail) {
    // Cone and blob share a maker with cylinder and disc, which look at the word again to tell
    // them apart.
    static const std::map<std::string, Shape (*)(const Statement&, int)> MAKERS{
        {"sphere", Sphere}, {"cylinder", Cylinder}, {"cone", Cylinder}, {"capsule", Capsule}, {"torus", Torus},
        {"lathe", Lathe},   {"disc", Disc},         {"blob", Disc},     {"plane", Plane},     {"box", Box},
        {"prism", Prism},   {"star", Star},         {"tube", Tube},
    };
    const auto maker = MAKERS.find(pStatement.word);
    return maker == MAKERS.end() ? std::nullopt : std::optional(maker->second(pStatement, pDetail));
}

} // namespace Quillon
