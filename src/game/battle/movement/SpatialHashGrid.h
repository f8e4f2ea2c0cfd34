#pragma once

#include "game/battle/BattleFwd.h"

#include <map>

namespace velmora {

/// Units by their square of ground, for searches that widen ring by ring.
class SpatialHashGrid {
public:
    using Cell = std::pair<int, int>;

    explicit SpatialHashGrid(float cellSize) : cellSize_(cellSize) {}

    Cell GetCell(Vec3 position) const;
    void Add(Unit& unit);
    void Clear();
    /// Hands `visit` the units of the position's cell, then those of each ring up to `maxRange`, until it
    /// returns false.
    void GetNearbyUnitsGradually(Vec3 position, int maxRange, const std::function<bool(Unit&)>& visit) const;

private:
    float cellSize_;
    std::map<Cell, std::vector<Handle<Unit>>> grid_;
};

} // namespace velmora
