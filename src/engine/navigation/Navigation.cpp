/*
 * Answers queries about the ground with a single NavMesh: the one whose allowed ground lies
 * nearest to the start, found by FindFooting among the meshes in the roster. The rest of the query
 * stays on that mesh, so a path does not lead from one mesh onto another.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/NameList.h"
#include "engine/scene/Roster.h"

namespace engine {
namespace {

/// How far off the ground a path or a cast may start.
constexpr float kStartReach = 10;

struct Footing {
    const NavMesh* mesh = nullptr;
    NavMesh::Spot spot;
};

Footing FindFooting(Vec3 position, float maxDistance, AreaMask areas) {
    Footing best;
    for (const NavMesh* mesh : Roster<NavMesh>::Members()) {
        if (const std::optional<NavMesh::Spot> spot = mesh->Nearest(position, maxDistance, areas)) {
            best = {mesh, *spot};
            // Each find narrows the search for the next: from a reach of 10, a point 4 away leaves
            // 4 for the meshes that follow.
            maxDistance = Distance(spot->position, position);
        }
    }
    return best;
}

} // namespace

int Navigation::FindArea(std::string_view name) {
    return NameList::IndexIn("NavAreas", name);
}

std::optional<Vec3> Navigation::Sample(Vec3 position, float maxDistance, AreaMask areas) {
    const Footing footing = FindFooting(position, maxDistance, areas);
    return footing.mesh ? std::optional(footing.spot.position) : std::nullopt;
}

bool Navigation::FindPath(Vec3 start, Vec3 end, AreaMask areas, std::vector<Vec3>& corners) {
    corners.clear();
    const Footing footing = FindFooting(start, kStartReach, areas);
    return footing.mesh && footing.mesh->FindPath(footing.spot, end, areas, corners);
}

std::optional<Vec3> Navigation::Raycast(Vec3 start, Vec3 end, AreaMask areas) {
    const Footing footing = FindFooting(start, kStartReach, areas);
    // Without ground near the start, the walk counts as stopped where it begins.
    return footing.mesh ? footing.mesh->Raycast(footing.spot, end, areas) : start;
}

} // namespace engine
