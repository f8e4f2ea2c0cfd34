/*
 * Turns a unit from its present heading to a goal heading, both fixed in Init, so a faced object
 * that moves during the turn does not bend it. Following a moving target is left to the unit
 * itself, through the field that Destroy sets.
 */
#include "game/battle/skill/node/BattleSkillNode_LookAt.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/Placement.h"
#include "game/battle/unit/Unit.h"
#include "game/data/UnitTables.h"

namespace velmora {

ObjectHandle BattleSkillNode_LookAt::ObjectToFace() const {
    using enum SkillNodeData_LookAt::LookAtType;
    switch (nodeData.lookAtTarget) {
    case LookTarget: return Placement::Body(skill->targetUnitBase);
    case LookAttacker: return Placement::Body(unitBase);
    case LookBattleObject: return Placement::SenderObject(*this);
    // `LookForward` ends up here: with nothing to face, Init applies the offset to the unit's own
    // heading, so a 90 degree yaw makes a quarter turn.
    default: return nullptr;
    }
}

void BattleSkillNode_LookAt::Init() {
    const ObjectHandle body = Placement::Body(sendUnitBase);
    const ObjectHandle faced = ObjectToFace();
    if (unitBase->unitTypeData->lookAtLock || !body || faced == body)
        return;
    playTimeLength = ParamLengthOr(nodeData.GetPlayTimeLength(*unitBase));
    fromForward_ = Placement::GroundDirection(kZero, body->Forward());
    toFoward_ = Euler(nodeData.offset) *
                (faced ? Placement::GroundDirection(body->Position(), faced->Position()) : fromForward_);
}

bool BattleSkillNode_LookAt::Update(float deltaTime) {
    const ObjectHandle body = Placement::Body(sendUnitBase);
    if (playTime >= playTimeLength || !body)
        return false;
    // Time advances first, so the heading already includes this step.
    const bool hasTimeLeft = Advance(deltaTime);
    body->SetForward(Slerp(fromForward_, toFoward_, Progress()));
    return hasTimeLeft;
}

void BattleSkillNode_LookAt::Destroy() {
    // Without `followTarget` this clears whatever the unit was following before.
    if (!std::exchange(destroyed, true) && sendUnitBase)
        sendUnitBase->lookAtTargetInSkillTimeBase = nodeData.followTarget ? skill->targetUnitBase : nullptr;
}

} // namespace velmora
