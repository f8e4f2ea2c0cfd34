/*
 * Parses the unit lists kept as JSON into battle units, and lays such a list out again for
 * reading.
 */
#include "game/screens/developer/SkillEditorBattleInfo.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/battle/BattleScreens.h"

namespace velmora {

ENGINE_COMPONENT(SkillEditorBattleInfo);

std::vector<BattleUnitInfo> SkillEditorBattleInfo::GetUnitInfoByJson(std::string_view jsonString) {
    return FromJson<std::vector<BattleUnitInfo>>(jsonString);
}

std::string SkillEditorBattleInfo::GetIndentedString(std::string_view jsonString) {
    // The text is parsed into units before it is written again, so a text that is no unit list
    // throws here too.
    return JsonDocument(ToJson(GetUnitInfoByJson(jsonString), EnumStyle::Name)).IndentedText();
}

std::vector<BattleUnitInfo> BattleScreens::SimulatorAllies() {
    return Scenes::FindObject("SkillEditorBattleInfo")->GetComponent<SkillEditorBattleInfo>()->GetAllyUnitInfoByJson();
}

} // namespace velmora
