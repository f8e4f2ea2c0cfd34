#include "check/ContentCheck.h"

#include "game/battle/skill/SkillSaveData.h"
#include "game/battle/skill/VLFileManager.h"
#include "game/battle/skill/node/BattleSkillNode_BattleObject.h"
#include "game/battle/skill/node/BattleSkillNode_Collider.h"
#include "game/battle/skill/node/BattleSkillNode_Effect.h"
#include "game/battle/skill/node/BattleSkillNode_Sound.h"
#include "game/battle/skill/node/BattleSkillNode_SummonUnit.h"
#include "game/battle/skill/node/BattleSkillNode_TargetArea.h"
#include "game/battle/skill/node/SkillNodeData_BattleAction.h"
#include "game/battle/skill/node/SkillNodeData_Missile.h"

namespace velmora {

namespace {

void CheckNode(const SkillNodeData& node, const Subject& file) {
    const DM& tables = *DM::Instance;
    if (const auto* action = dynamic_cast<const SkillNodeData_BattleAction*>(&node)) {
        file.ExpectRow(tables.battleActionData, EnumName(action->battleActionType));
    } else if (const auto* effect = dynamic_cast<const SkillNodeData_Effect*>(&node)) {
        file.ExpectTemplate(effect->effectPath);
    } else if (const auto* object = dynamic_cast<const SkillNodeData_BattleObject*>(&node)) {
        file.ExpectTemplate(object->prefabPath);
    } else if (const auto* missile = dynamic_cast<const SkillNodeData_Missile*>(&node)) {
        file.ExpectTemplate(missile->defaultPrefabPath);
        if (missile->isDiffPrefabAscension) file.ExpectTemplate(missile->ascensionPrefabPath);
        if (missile->isDiffPrefabAscension2) file.ExpectTemplate(missile->ascension2PrefabPath);
    } else if (const auto* collider = dynamic_cast<const SkillNodeData_Collider*>(&node)) {
        if (const ObjectHandle volume = file.ExpectTemplate(collider->colliderPath)) file.Expect(bool{volume->FindDeep("show")}, "\"{}\" has no child \"show\"", collider->colliderPath);
    } else if (const auto* area = dynamic_cast<const SkillNodeData_TargetArea*>(&node)) {
        file.ExpectTemplate(area->prefabPath);
        file.Expect(Length(area->createScale) > 0, "a target area without a createScale is invisible");
    } else if (const auto* summon = dynamic_cast<const SkillNodeData_SummonUnit*>(&node)) {
        file.ExpectRow(tables.unitData, summon->heroStrId);
        file.ExpectTemplate(summon->battlePositionPrefabPath);
    } else if (const auto* sound = dynamic_cast<const SkillNodeData_Sound*>(&node)) {
        file.Expect(tables.soundFileData.fileNameDataDic.contains(sound->FileName()), "there is no sound \"{}\"", sound->FileName());
    }
}

void CheckSkillFile(const SkillData& skill, const Subject& file) {
    const std::shared_ptr<SkillSaveData> definition = VLFileManager::LoadSkillSaveData(skill.skillSetName, skill.skillName, true);
    const auto& nodes = Require(definition).nodes;
    const bool isOptional = skill.skillType == SkillType::spawnDirecting || skill.skillType == SkillType::passiveDirecting;
    if (nodes.empty()) {
        file.Expect(isOptional, "the file is missing or has no nodes");
        return;
    }
    for (const SkillNodeDataPtr& node : nodes) CheckNode(Require(node), file);

    const bool hasEnd = std::ranges::count(nodes, SkillNodeType::SkillEnd, &SkillNodeData::nodeType) > 0;
    if (skill.skillSetName == DM::CommonUnitSetSkillName || skill.skillName == "share_on_damage") file.Expect(!hasEnd, "a SkillEnd node here would end the skill that the unit is using");
    else if (skill.skillType != SkillType::passiveDirecting) file.Expect(hasEnd, "without a SkillEnd node the unit never acts again");
    if (skill.skillName == "normalAttack")
        for (const BattleTargetType search : {BattleTargetType::findMoveTarget, BattleTargetType::findUseSkillTarget})
            file.Expect(std::ranges::count(definition->battleTargetFilters, search, &BattleTargetFilter::targetType) > 0, "it has no {} filter", EnumName(search));
}

void CheckSkills(ContentCheck& check) {
    const DM& tables = check.tables;
    for (const auto& [setName, skills] : tables.skillData.groupBySkillSetName) {
        for (const SkillData* skill : skills) {
            const Subject file = check.About(fmt::format("{}/{}_{}", VLFileManager::DataPath, setName, skill->skillName));
            file.Try([&] { CheckSkillFile(*skill, file); });
        }
    }
    check.ForEachRow(tables.unitData, [&](const UnitData& unit, const Subject& row) {
        if (unit.unitBattleType == UnitBattleType::cantBattle) return;
        const RowList<SkillData> skills = row.ExpectGroup(tables.skillData.groupBySkillSetName, unit.skillSetName);
        row.Expect(skills.empty() || skills.front()->skillName == "normalAttack", "its first skill must be \"normalAttack\"");
    });
    check.About(tables.skillData).Try([&] { tables.CheckHeroData(); });
    check.About(tables.commonDirectingData).ExpectRow(tables.commonDirectingData, "control_battle_cut_tree");
}

void CheckBattleActions(ContentCheck& check) {
    const DM& tables = check.tables;
    check.About(tables.battleActionData).ExpectRow(tables.battleActionData, "damage");
    check.ForEachRow(tables.battleActionData, [&](const BattleActionData& action, const Subject& row) {
        row.Expect(action.strId == EnumName(action.battleActionType), "its strId must name its battleActionType");
        row.Expect(action.effectKey.empty() || action.effectKey.starts_with("effect_"), "units only get effects that begin with \"effect_\"");
        if (!action.iconKey.empty()) row.ExpectIcon("buf/" + action.iconKey);
        if (action.ccType == CCType::none) return;
        row.Expect(tables.battleActionCCData.typeDic.contains(action.ccType), "BattleActionCCData has no row for {}", EnumName(action.ccType));
        row.Expect(action.buffStyle == BuffStyle::CC || action.buffStyle == BuffStyle::NoneCCMove, "crowd control takes the style CC");
    });
}

const ContentTopic kSkillTopic("skills", {CheckSkills, CheckBattleActions});

} // namespace

}  // namespace velmora
