/*
 * Sorts units into square cells on x and z and searches the cells outward from a point. A unit is
 * filed where it stood when added, so the grid must be cleared and filled anew once units move.
 */
#include "game/battle/movement/SpatialHashGrid.h"

#include "game/battle/unit/Unit.h"

namespace velmora {

SpatialHashGrid::Cell SpatialHashGrid::GetCell(Vec3 position) const {
    return {FloorToInt(position.x / cellSize_), FloorToInt(position.z / cellSize_)};
}

void SpatialHashGrid::Add(Unit& unit) {
    grid_[GetCell(unit.Postion())].push_back(&unit);
}

void SpatialHashGrid::Clear() {
    for (auto& [cell, units] : grid_)
        units.clear();
}

// Order is by ring, not by true distance: with cells of 1, a search from x = 0.9 meets a unit at
// 0.1 before one at 1.1.
void SpatialHashGrid::GetNearbyUnitsGradually(Vec3 position, int maxRange,
                                              const std::function<bool(Unit&)>& visit) const {
    const auto [x, z] = GetCell(position);
    for (int ring = 0; ring <= maxRange; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            // Between its two sides a ring has only its top and bottom cells.
            for (int dz = -ring; dz <= ring; dz += std::abs(dx) == ring ? 1 : 2 * ring) {
                const auto cell = grid_.find({x + dx, z + dz});
                if (cell != grid_.end() &&
                    !std::ranges::all_of(cell->second, [&](Handle<Unit> unit) { return !unit || visit(*unit); }))
                    return;
            }
        }
    }
}

} // namespace velmora
