#pragma once

#include "game/battle/BattleFwd.h"
#include "game/battle/movement/ControlGroupFx.h"
#include "game/battle/movement/Turn.h"

namespace velmora {

/// The invisible leader that the joystick steers. It carries the ring of seats that the heroes keep to
/// and the squad's ground effect, and counts how long the squad has stood still.
class VirtualCatMoveAgent {
public:
    static constexpr float followMoveSpeed = 6;

    VirtualCatMoveAgent(Battle& battle, ObjectHandle leaderObject);

    void Update(float deltaTime);
    void Move(Vec3 dir, float deltaTime);
    /// Stops a turn where it is.
    void DontMove() { turn_.lookDirLeftTime = 0; }
    /// Called at the end of each frame; true in the one in which the leader comes to rest.
    bool ResetMoving();
    /// Lets a resting leader trail after the closest fighter of the squad.
    void FollowOnBattle(float deltaTime);

    void ToggleStandingBuff(bool isOn);
    /// Scales the range circle.
    void SetLocalScale(Vec3 scale);
    void OnLeaderChange(Unit* unit);
    void Destory();

    ObjectHandle obj;
    /// The seat objects, by seat index.
    std::vector<ObjectHandle> virtualCatList;
    bool isMoving = false;
    bool isUseStandingBuff = false;
    float stopTime = 0;

private:
    void MakeChildren();
    void MoveTo(Vec3 target);
    void SetlookDir(Vec3 lookDir);
    void UpdateStanding(float deltaTime);
    Unit* GetFollowUnits() const;

    Battle& battle_;
    std::vector<Vec3> seatOffsets_;
    ControlGroupFx controlGroupFx_;
    Turn turn_;
    int leftMovingEndFrame_ = 0;
    bool isStandingTriggered_ = false;
};

} // namespace velmora
