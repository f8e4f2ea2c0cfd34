/*
 * Turns the texts of an override into numbers at each call, with nothing cached, so a changed text
 * counts from the next call on.
 */
#include "game/battle/skill/node/SkillNodeData_BattleAction.h"

#include "game/utility/Format.h"

namespace velmora {

float SkillNodeData_BattleAction::OverrideSkillValue::Value1() const {
    return TryParse<float>(value1).value_or(0);
}

float SkillNodeData_BattleAction::OverrideSkillValue::Value2() const {
    return TryParse<float>(value2).value_or(0);
}

float SkillNodeData_BattleAction::OverrideSkillValue::Value3() const {
    return TryParse<float>(value3).value_or(0);
}

float SkillNodeData_BattleAction::OverrideSkillValue::Duration() const {
    return TryParse<float>(duration).value_or(0);
}

} // namespace velmora
