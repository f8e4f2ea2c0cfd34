/*
 * Bakes the flat regions of a NavMesh into a Detour mesh, with Recast tracing the polygons.
 * OnCreate takes the outlines into world space, Paint marks them on a grid of cells, Trace turns
 * the cells into polygons, and ToDetour packs those into a mesh. Each stage reads what the one
 * before it filled. Recast's structures go when the bake ends, while the mesh and its query stay
 * with the component.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace engine {
namespace {

constexpr int kAgentHeightCells = 3;
constexpr int kSearchNodes = 1024;

template <class T> std::unique_ptr<T, void (*)(T*)> Owned(T* made, void (*release)(T*)) {
    return {made, release};
}

void Step(bool succeeded) {
    if (!succeeded)
        Fail("The navigation mesh could not be baked");
}

/// Recast keeps area 0 for what cannot be walked on.
uint8_t RecastArea(const std::string& name) {
    // Index 0 becomes area 1, and the -1 of an unlisted "blocked" becomes 0.
    const int area = Navigation::FindArea(name);
    if (area < 0 && name != "blocked")
        Fail("There is no navigation area \"{}\"", name);
    return static_cast<uint8_t>(area + 1);
}

struct PlacedRegion {
    uint8_t area;
    std::vector<Vec3> corners;
};

/// Lays one floor under everything and paints the regions on it.
void Paint(rcContext& context, const std::vector<PlacedRegion>& regions, Vec3 min, Vec3 max, float cellSize,
           rcCompactHeightfield& field) {
    max.y += 1;
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&min.x, &max.x, cellSize, &width, &depth);
    const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Step(rcCreateHeightfield(&context, *solid, width, depth, &min.x, &max.x, cellSize, 1));
    for (int z = 0; z < depth; ++z)
        for (int x = 0; x < width; ++x)
            rcAddSpan(&context, *solid, x, z, 0, 1, RC_WALKABLE_AREA, 1);
    Step(rcBuildCompactHeightfield(&context, kAgentHeightCells, 1, *solid, field));

    // The floor's top is one cell above min.y, within the marked range from -1 to 2. Recast skips
    // cells of area 0 when it marks, so a hole is painted as RC_WALKABLE_AREA for now, and a later
    // region can still cover it.
    for (const PlacedRegion& region : regions)
        rcMarkConvexPolyArea(&context, &region.corners.at(0).x, static_cast<int>(region.corners.size()), min.y - 1,
                             max.y + 1, region.area == RC_NULL_AREA ? RC_WALKABLE_AREA : region.area, field);
    // What still has the floor's own area was either never painted or blocked; both become holes.
    std::replace(field.areas, field.areas + field.spanCount, RC_WALKABLE_AREA, RC_NULL_AREA);
}

void Trace(rcContext& context, rcCompactHeightfield& field, rcPolyMesh& polygons) {
    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    Step(rcBuildDistanceField(&context, field));
    // Needs the distance field. An isolated patch of fewer than 4 cells is dropped: at a cell size
    // of 0.5, less than 1 square unit.
    Step(rcBuildRegions(&context, field, 0, 4, 400));
    Step(rcBuildContours(&context, field, 0.9f, 0, *contours));
    Step(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, polygons));
    // The traced corners lie on top of the floor, one cell up. Height 0 puts them at bmin.y, the
    // object's own height.
    for (int i = 0; i < polygons.nverts; ++i)
        polygons.verts[i * 3 + 1] = 0;
    // The flags are 16 bits wide, so areas of index 0 to 15 have a bit here. Area 3 has index 2
    // and gets flag 4.
    for (int i = 0; i < polygons.npolys; ++i)
        polygons.flags[i] = static_cast<uint16_t>(Navigation::AreaBit(polygons.areas[i] - 1));
}

std::shared_ptr<dtNavMesh> ToDetour(const rcPolyMesh& polygons) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    std::ranges::copy(polygons.bmin, params.bmin);
    std::ranges::copy(polygons.bmax, params.bmax);
    params.walkableHeight = kAgentHeightCells;
    params.walkableClimb = 1;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Copies the polygons, so they need not outlive the call. Without any polygon it fails.
    Step(dtCreateNavMeshData(&params, &data, &size));
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    Step(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    return mesh;
}

} // namespace

void NavMesh::OnCreate() {
    // An inverted box, which the first corner replaces. Without any corner it stays inverted, and
    // the check below fails the bake.
    min_ = Vec3(INFINITY);
    max_ = -min_;
    std::vector<PlacedRegion> placed;
    for (const NavRegion& region : regions) {
        placed.push_back({RecastArea(region.area), {}});
        for (const Vec2& corner : region.outline) {
            const Vec3 point = placed.back().corners.emplace_back(Owner().LocalToWorld({corner.x, 0, corner.y}));
            min_ = glm::min(min_, point);
            max_ = glm::max(max_, point);
        }
    }
    Step(min_.x < max_.x && min_.z < max_.z && cellSize > 0);
    min_.y = max_.y = Owner().Position().y;

    rcContext context(false);
    const auto field = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    Paint(context, placed, min_, max_, cellSize, *field);
    Trace(context, *field, *polygons);
    mesh_ = ToDetour(*polygons);
    // The query keeps a bare pointer to the mesh, which must therefore exist first and outlive it.
    query_.reset(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    Step(dtStatusSucceed(query_->init(mesh_.get(), kSearchNodes)));
    MapSquares();
}

} // namespace engine
