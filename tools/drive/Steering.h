#pragma once

#include "game/battle/BattleFwd.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// Where a plain player would lead the squad just now: out of marked ground, away from a crowd and from the edge,
/// near enough to a foe to hit it, and otherwise to whatever can be picked up. It weighs a few steps ahead in each
/// direction, and knows nothing that the screen does not show, but for the way to a dungeon's boss.
class Steering {
public:
    /// The battle must have a leader.
    explicit Steering(const Battle& battle);

    /// On the ground, as long as 1; zero to stand still.
    Vec3 BestDirection() const;

private:
    float CostAt(Vec3 point) const;
    float CrowdAt(Vec3 point) const;
    float MarkedAt(Vec3 point) const;
    /// The next corner on the way to something worth walking to, and how near to it is near enough.
    void ChooseGoal(const Battle& battle);

    Vec3 here_;
    float fightingRange_;
    std::vector<const Unit*> foes_;
    std::vector<ObjectHandle> marks_;
    std::optional<Vec3> goal_;
    float goalRange_ = 0;
};

} // namespace velmora
