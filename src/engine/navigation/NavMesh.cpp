/*
 * Finds the nearest walkable spot, paths and obstacles on ground treated as flat at the height of
 * min_.y, using Detour. MapSquares records which one-unit squares lie wholly inside one polygon,
 * so that Nearest and Raycast can often answer without a query. It needs the mesh, the query and
 * the bounds to be set. FindPath tries Raycast first, then takes a goal from Nearest and searches.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/scene/Roster.h"
#include "engine/scene/Templates.h"

#include <DetourNavMeshQuery.h>

namespace engine {

ENGINE_COMPONENT(NavMesh);

namespace {

constexpr int kLongestCorridor = 256;
constexpr int kMostCorners = 64;
/// How far off the ground the end of a path may lie.
constexpr float kPathEndReach = 10;

/// A filter of its own each time: jobs sample the ground side by side, each with its unit's areas.
dtQueryFilter FilterFor(AreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<uint16_t>(areas));
    return filter;
}

} // namespace

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 position, float maxDistance, AreaMask areas) const {
    // Turns away points farther from the bounds than maxDistance; written as a negation so that
    // NaN fails too.
    if (!query_ || !(Distance(position, glm::clamp(position, min_, max_)) <= maxDistance))
        return std::nullopt;
    // Nearly every point asked for is well within the ground. The rest are near its edge, and a small box
    // meets few polygons.
    const Vec3 level(position.x, min_.y, position.z);
    if (const unsigned polygon = PolygonOfSquare(level, areas))
        return Spot{level, polygon};
    for (const float reach : {0.01f, 1.f, maxDistance}) {
        const std::optional<Spot> spot = NearestInBox(level, reach, areas);
        // A box reaches farther at its corners than along its sides. With reach 1, a hit 0.9 off
        // on both axes is 1.27 away, and a nearer one may lie just outside the box, so the next
        // size is tried.
        if (spot && SqrLength(spot->position - level) <= reach * reach)
            return Distance(spot->position, position) <= maxDistance ? spot : std::nullopt;
    }
    return std::nullopt;
}

void NavMesh::MapSquares() {
    // Rounded down, so a partial strip at the far edges has no squares and is left to the queries.
    squareCount_ = {FloorToInt(max_.x - min_.x), FloorToInt(max_.z - min_.z)};
    squares_.assign(squareCount_.x * squareCount_.y, {});
    for (int z = 0; z < squareCount_.y; ++z) {
        for (int x = 0; x < squareCount_.x; ++x) {
            const Vec3 corner = min_ + Vec3(x, 0, z);
            const std::optional<Spot> middle = NearestInBox(corner + Vec3(0.5f, 0, 0.5f), 0.01f, kAllAreas);
            // The height query fails for a point outside the polygon. Polygons are convex, so one
            // that holds all four corners holds the whole square.
            const auto isWithin = [&](Vec3 offset) {
                const Vec3 point = corner + offset;
                float height = 0;
                return dtStatusSucceed(query_->getPolyHeight(middle->polygon, &point.x, &height));
            };
            uint16_t area = 0;
            // The middle is tested first because isWithin reads it. A square that fails keeps its
            // blank entry.
            if (middle && std::ranges::all_of(std::array{kZero, kRight, kForward, kRight + kForward}, isWithin) &&
                dtStatusSucceed(mesh_->getPolyFlags(middle->polygon, &area)))
                squares_[z * squareCount_.x + x] = {middle->polygon, area};
        }
    }
}

unsigned NavMesh::PolygonOfSquare(Vec3 point, AreaMask areas) const {
    const Vec3 at = point - min_;
    // Also false for NaN, which must not reach the index below.
    if (!(at.x >= 0 && at.z >= 0 && at.x < float(squareCount_.x) && at.z < float(squareCount_.y)))
        return 0;
    // Squares are stored row by row along x: 3.7 along x and 2.2 along z from the minimum is
    // column 3 of row 2.
    const Square& square = squares_[int(at.z) * squareCount_.x + int(at.x)];
    // 0 is Detour's reference to no polygon. Here it means that the square settles nothing, not
    // that there is no ground.
    return square.area & areas ? square.polygon : 0;
}

std::optional<NavMesh::Spot> NavMesh::NearestInBox(Vec3 position, float reach, AreaMask areas) const {
    const dtQueryFilter filter = FilterFor(areas);
    // Half the box's size, kept finite even for an endless reach.
    const Vec3 box(std::min(reach, 1e4f));
    Spot spot;
    query_->findNearestPoly(&position.x, &box.x, &filter, &spot.polygon, &spot.position.x);
    spot.position.y = min_.y;
    return spot.polygon ? std::optional(spot) : std::nullopt;
}

bool NavMesh::FindPath(const Spot& start, Vec3 end, AreaMask areas, std::vector<Vec3>& corners) const {
    // Arenas are open, so the straight line is tried before any search.
    end.y = min_.y;
    // No hit means that the straight line is clear.
    if (!Raycast(start, end, areas)) {
        corners.assign({start.position, end});
        return true;
    }
    // The end may lie off the ground, so the path leads to the nearest spot instead.
    const std::optional<Spot> goal = Nearest(end, kPathEndReach, areas);
    if (!goal)
        return false;

    const dtQueryFilter filter = FilterFor(areas);
    dtPolyRef corridor[kLongestCorridor];
    int length = 0;
    // If the goal is cut off, Detour gives a corridor to the polygon closest to it, so a path that
    // is found may stop short.
    query_->findPath(start.polygon, goal->polygon, &start.position.x, &goal->position.x, &filter, corridor, &length,
                     kLongestCorridor);
    float points[kMostCorners * 3];
    int count = 0;
    // Pulls the route tight through the corridor, leaving just the points where it turns and its
    // two ends.
    query_->findStraightPath(&start.position.x, &goal->position.x, corridor, length, points, nullptr, nullptr, &count,
                             kMostCorners);
    for (int i = 0; i < count; ++i)
        corners.emplace_back(points[i * 3], min_.y, points[i * 3 + 2]);
    return count > 0;
}

// Gives the point where the line leaves the allowed ground, or nothing when it is clear.
std::optional<Vec3> NavMesh::Raycast(const Spot& start, Vec3 end, AreaMask areas) const {
    // Polygons are convex.
    if (PolygonOfSquare(end, areas) == start.polygon)
        return std::nullopt;
    const dtQueryFilter filter = FilterFor(areas);
    end.y = min_.y;
    dtRaycastHit hit{};
    query_->raycast(start.polygon, &start.position.x, &end.x, &filter, 0, &hit);
    // Detour sets t to a huge value when the end is reached. Otherwise it is a fraction of the
    // line: 0.25 of 8 units is a hit after 2.
    return hit.t > 1 ? std::nullopt : std::optional(Lerp(start.position, end, hit.t));
}

void NavMesh::OnEnable() {
    Roster<NavMesh>::Join(this);
}

void NavMesh::OnDisable() {
    Roster<NavMesh>::Leave(this);
}

} // namespace engine
