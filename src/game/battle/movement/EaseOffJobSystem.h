#pragma once

#include "engine/core/CellMap.h"
#include "engine/navigation/Navigation.h"
#include "game/battle/BattleFwd.h"

#include <functional>
#include <span>

namespace velmora {

/// Pushes crowding units apart and draws every unit back onto the walkable ground. The pushes are worked
/// out in parallel, over plain copies of the units in buffers that are kept from step to step.
class EaseOffJobSystem {
public:
    static constexpr float kCellSize = 2;

    struct Body {
        Vec3 position;
        float radius = 0;
        float moveSpeed = 0;
        /// The id of the unit's row: different kinds may stand closer.
        int unitType = 0;
        TeamType team = TeamType::enemy;
        UnitSizeType size = UnitSizeType::S;
        /// The others push, but are not pushed. A hero that moves gives way to the other heroes only.
        bool isMoving = false;
        /// Slid by a skill, as in a dash: heroes do not part from it, or a friend would be shoved along ahead of it.
        bool isCarried = false;
        /// Where it may stand; with none, it stays.
        AreaMask ground = 0;
    };

    /// `moveUnits` are those of `units` that give way, in the same order. `meanwhile` runs on this thread while the
    /// pushes are worked out: it may neither move a unit nor draw from the shared generator.
    void Run(std::span<Unit* const> units, std::span<Unit* const> moveUnits,
             const std::function<void()>& meanwhile = {});
    /// Fills `offsets` and `steps` from `bodies`.
    void Resolve(const std::function<void()>& meanwhile = {});

    /// By unit, as they stood when the last run began.
    std::vector<Body> bodies;
    /// How far apart heroes keep, centre to centre, so that each still shows whole from above.
    float squadGap = 0;
    /// By unit, how far the others push it.
    std::vector<Vec3> offsets;
    /// By unit, how far it goes: back onto its ground, and only half the way, which keeps a dense crowd from
    /// shaking. Zero for one that stays.
    std::vector<Vec3> steps;

private:
    /// The bodies under one key: a run of the members, with the bounds of their places and the greatest radius.
    struct Cell {
        uint32_t begin = 0;
        uint32_t count = 0;
        Vec2 min{INFINITY, INFINITY};
        Vec2 max{-INFINITY, -INFINITY};
        float radius = 0;
    };

    void SortIntoCells();
    /// Each member's offset and step, but for those on another's spot, which are left to be worked out in order.
    void SettleSideBySide();
    /// Fills the unit's offset and step; false, leaving them, when it stands on another's spot and may not draw.
    bool Settle(uint32_t index, bool mayDraw);
    /// How far the others push the unit. With `mayDraw` off, none when it stands on another's spot.
    std::optional<Vec3> Execute(uint32_t index, bool mayDraw) const;
    std::optional<Vec2> PushFromCell(uint32_t index, const Cell& cell, bool mayDraw) const;

    /// From a key to its place in cells_.
    CellMap<uint32_t> grid_;
    std::vector<Cell> cells_;
    std::vector<uint32_t> cellOfBody_;
    /// What the search for neighbours reads of the bodies, cell by cell: where they stand, apart so that several are
    /// compared at once, and which bodies they are. The places run on a little past the last, for the last comparison.
    std::vector<float> memberX_;
    std::vector<float> memberZ_;
    std::vector<uint32_t> memberBody_;
    /// By unit, whether it waits to be worked out in order. Bytes, since the jobs write side by side.
    std::vector<uint8_t> deferred_;
};

} // namespace velmora
