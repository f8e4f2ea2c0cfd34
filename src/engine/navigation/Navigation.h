#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

using AreaMask = uint32_t;
inline constexpr AreaMask kAllAreas = ~AreaMask{0};

/// Where units can walk, over all running NavMesh components. No query allocates. Main thread only, but for
/// Sample: it only reads, so jobs may call it side by side while no mesh comes or goes.
class Navigation {
public:
    /// The index of an area listed in the resource "NavAreas"; -1 for an unknown name.
    static int FindArea(std::string_view name);
    /// The bit of area -1 is bit 31, which no ground has.
    static constexpr AreaMask AreaBit(int area) { return AreaMask{1} << (area & 31); }

    /// The nearest point of the allowed ground, when there is one within reach.
    static std::optional<Vec3> Sample(Vec3 position, float maxDistance, AreaMask areas);
    /// Fills `corners` with the way from start to end. When the end cannot be reached, the way to the
    /// nearest place counts as success. Fails, leaving none, when either point is far from any ground.
    static bool FindPath(Vec3 start, Vec3 end, AreaMask areas, std::vector<Vec3>& corners);
    /// Where a straight walk is stopped by an edge; none when the way is free.
    static std::optional<Vec3> Raycast(Vec3 start, Vec3 end, AreaMask areas);
};

} // namespace engine
