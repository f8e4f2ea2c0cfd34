/*
 * Either idles or walks, and both share one clock: Init sets the play time, Update advances it,
 * and a walk reads its position from the progress. Triggers are announced at the start and once at
 * the end.
 */
#include "game/battle/skill/node/BattleSkillNode_MoveDirecting.h"

#include "game/battle/skill/node/Placement.h"
#include "game/battle/unit/Unit.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

constexpr Vec3 kWalkGoal = kZero;
constexpr float kWalkTurnTime = 0.1f;

} // namespace

void BattleSkillNode_MoveDirecting::Init() {
    if (IsIdle()) {
        playTimeLength = VLRandom::Range(nodeData.idleTimeMin, nodeData.idleTimeMax);
        return Announce(nodeData.idleStartRaiseTrigger);
    }
    startPos_ = unitBase->Postion();
    // A distance of 10 at speed 5 takes 2 seconds; a speed of 0 or less gives length 0 instead of
    // a division by zero.
    playTimeLength = nodeData.moveSpeed > 0 ? Distance(startPos_, kWalkGoal) / nodeData.moveSpeed : 0;
    fromForward_ = Placement::GroundDirection(kZero, Placement::Body(sendUnitBase)->Forward());
    toFoward_ = Placement::GroundDirection(startPos_, kWalkGoal);
    Announce(nodeData.moveStartRaiseTrigger);
}

bool BattleSkillNode_MoveDirecting::Update(float deltaTime) {
    // Tested before time advances, so the step that crosses the limit still turns: from 0.08 to
    // 0.13 the ratio is clamped to 1 and the turn completes.
    const bool isTurning = playTime < kWalkTurnTime && toFoward_ != kZero;
    const bool hasTimeLeft = Advance(deltaTime);
    if (!IsIdle())
        Placement::Body(unitBase)->SetPosition(Lerp(startPos_, kWalkGoal, Progress()));
    if (isTurning)
        Placement::Body(sendUnitBase)->SetForward(Slerp(fromForward_, toFoward_, Clamp01(playTime / kWalkTurnTime)));
    return hasTimeLeft;
}

void BattleSkillNode_MoveDirecting::Destroy() {
    if (!std::exchange(destroyed, true))
        Announce(nodeData.raiseTrigger);
}

void BattleSkillNode_MoveDirecting::Announce(const std::string& name) {
    if (!name.empty())
        Raise(name, sendUnitBase);
}

} // namespace velmora
