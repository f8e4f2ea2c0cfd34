#pragma once

#include "game/battle/BattleFwd.h"
#include "game/battle/movement/Turn.h"

namespace velmora {

/// Where one unit is walking and how it gets there. A unit keeps to the first leg of its path until the
/// next refresh, which is never more than half a second away.
class PathFindInfo {
public:
    static constexpr float LookAtTime = 0.1f;

    explicit PathFindInfo(Unit& unit);

    void Init();
    /// Chooses between the attack target, an interactable and the unit's seat.
    void RefreshMoveTarget();
    void FindOriginalPath();
    void Move(float deltaTime);
    void CheckMoveEnd();
    void RecalcMoveDistance();
    bool IsHeadingForSeat() const;

    void SetlookDir(Vec3 lookDir);
    void UpdateLookDir(float deltaTime);

    bool needToMove = false;
    Vec3 startPos;
    Vec3 targetPos;
    Vec3 nowPos;
    /// Held, since a seat placeholder may be replaced while a hero still walks to it.
    UnitPtr moveTargetUnitBase;
    float originalMoveDistance = 0;
    std::vector<Vec3> path;
    float sizeForWaypoint = 0;
    int navMeshLayer = 0;

private:
    Unit* ChooseDestination();
    float Speed() const;
    float Reach() const;

    Unit& unit_;
    size_t moveStartPointIndex_ = 0;
    Turn turn_;
};

} // namespace velmora
