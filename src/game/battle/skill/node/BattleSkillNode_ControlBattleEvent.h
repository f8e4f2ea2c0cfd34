/*
 * Lets a skill strike the field object that its caster is busy with, once, at the moment the node
 * starts. The caster is passed along as the one who hit.
 */
#pragma once

#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/unit/Unit.h"

namespace velmora {

struct SkillNodeData_ControlBattleEvent : SkillNodeData {
    ENGINE_NESTED_ENUM(ControlBattleEventType, BreakPot, CutTree);

    SkillNodeData_ControlBattleEvent()
        : SkillNodeData(SkillNodeType::ControlBattleEvent,
                        {.onlyOnce = true, .playTimeType = PlayTimeType::DontUse, .playTimeLength = 0.5f}) {}

    float GetPlayTimeLength(const Unit&) override { return playTimeLength; }

    ControlBattleEventType eventType = ControlBattleEventType::BreakPot;

    ENGINE_DERIVED_FIELDS(SkillNodeData, eventType);
};

/// The caster hits the field object that it is working on.
class BattleSkillNode_ControlBattleEvent : public BattleSkillNodeOf<SkillNodeData_ControlBattleEvent> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override {
        // The object is looked up only now, so it is the one in work as the node starts; with
        // none, the node has no effect.
        if (const auto object = unitBase->NowInteractWith())
            object->OnHit(unitBase.Get());
    }
    bool Update(float) override { return true; }
};

} // namespace velmora
