/*
 * Checks that skills can run from their node files and that units have the skills they need.
 * CheckSkills first hands every skill row to CheckSkillFile, which loads the file, looks at the
 * nodes one at a time with CheckNode, then at what they refer to within the file with
 * CheckReferences, and last at whether the use ends. After that it goes through the units that can
 * fight and passes each boss that has skills to CheckBossEntrance. CheckBattleActions covers the
 * table that battle action nodes look up by enum name, and CheckLucrecia a filter that one hero's
 * script depends on.
 */
#include "check/ContentCheck.h"

#include "game/battle/skill/SkillSaveData.h"
#include "game/battle/skill/VLFileManager.h"
#include "game/battle/skill/node/BattleSkillNode_Animation.h"
#include "game/battle/skill/node/BattleSkillNode_BattleObject.h"
#include "game/battle/skill/node/BattleSkillNode_Collider.h"
#include "game/battle/skill/node/BattleSkillNode_Dialog.h"
#include "game/battle/skill/node/BattleSkillNode_Effect.h"
#include "game/battle/skill/node/BattleSkillNode_ObjectOnOff.h"
#include "game/battle/skill/node/BattleSkillNode_Sound.h"
#include "game/battle/skill/node/BattleSkillNode_SummonUnit.h"
#include "game/battle/skill/node/BattleSkillNode_TargetArea.h"
#include "game/battle/skill/node/SkillNodeData_BattleAction.h"
#include "game/battle/skill/node/SkillNodeData_Missile.h"

namespace velmora {

namespace {

// Tries the node types in turn and applies the first that fits, so a type derived from another one
// in the chain would have to come before it. Nodes of a type that is not listed pass without a
// check.
void CheckNode(const SkillNodeData& node, const Subject& file) {
    const DM& tables = *DM::Instance;
    if (const auto* action = dynamic_cast<const SkillNodeData_BattleAction*>(&node)) {
        // Looked up by the name of the enum value, which works because CheckBattleActions holds
        // each row's strId to that same name.
        file.ExpectRow(tables.battleActionData, EnumName(action->battleActionType));
    } else if (const auto* effect = dynamic_cast<const SkillNodeData_Effect*>(&node)) {
        file.ExpectTemplate(effect->effectPath);
    } else if (const auto* object = dynamic_cast<const SkillNodeData_BattleObject*>(&node)) {
        file.ExpectTemplate(object->prefabPath);
    } else if (const auto* missile = dynamic_cast<const SkillNodeData_Missile*>(&node)) {
        file.ExpectTemplate(missile->defaultPrefabPath);
        file.Expect(!missile->destroyWithSkillEnd, "its missiles would vanish in mid-air when the use ends");
        // The ascension paths count only when their flag is set; without it they may be empty or
        // out of date.
        if (missile->isDiffPrefabAscension)
            file.ExpectTemplate(missile->ascensionPrefabPath);
        if (missile->isDiffPrefabAscension2)
            file.ExpectTemplate(missile->ascension2PrefabPath);
    } else if (const auto* collider = dynamic_cast<const SkillNodeData_Collider*>(&node)) {
        // The child is looked for only when the prefab was found, so a wrong path gives one
        // message and not two.
        if (const ObjectHandle volume = file.ExpectTemplate(collider->colliderPath))
            file.Expect(bool{volume->FindDeep("show")}, "\"{}\" has no child \"show\"", collider->colliderPath);
    } else if (const auto* area = dynamic_cast<const SkillNodeData_TargetArea*>(&node)) {
        file.ExpectTemplate(area->prefabPath);
        file.Expect(Length(area->createScale) > 0, "a target area without a createScale is invisible");
    } else if (const auto* summon = dynamic_cast<const SkillNodeData_SummonUnit*>(&node)) {
        file.ExpectRow(tables.unitData, summon->heroStrId);
        file.ExpectTemplate(summon->battlePositionPrefabPath);
    } else if (const auto* line = dynamic_cast<const SkillNodeData_Dialog*>(&node)) {
        file.ExpectText(line->dialogStringKey);
    } else if (const auto* prop = dynamic_cast<const SkillNodeData_ObjectOnOff*>(&node);
               prop && prop->controlType != ObjectControlType::OnOff &&
               prop->controlType != ObjectControlType::Destroy) {
        // OnOff and Destroy nodes do not get this far, so their createObjPrefabPath may stay
        // empty.
        file.ExpectTemplate(prop->createObjPrefabPath);
    } else if (const auto* sound = dynamic_cast<const SkillNodeData_Sound*>(&node);
               sound && !sound->unitSkillUseRandomVoice) {
        // Nodes with unitSkillUseRandomVoice are left out, so the name they hold is not looked up.
        file.Expect(tables.soundFileData.fileNameDataDic.contains(sound->FileName()), "there is no sound \"{}\"",
                    sound->FileName());
    }
}

// Stricter than asking for a SkillEnd node: one that is disabled, tied to a privateWeapon, bound
// to a condition or waiting for a trigger may not fire in some use, and does not count. A file
// whose only SkillEnd has Condition::Param therefore fails in CheckSkillFile.
bool AlwaysEndsTheUse(const SkillNodeDataPtr& node) {
    return node->nodeType == SkillNodeType::SkillEnd && node->enable && !node->privateWeapon &&
           node->condition == SkillNodeData::Condition::None &&
           node->triggerType != SkillNodeData::TriggerType::OnTrigger;
}

/// A node that names a parameter or a filter which is not there does nothing, and says nothing.
void CheckReferences(const SkillSaveData& definition, const Subject& file) {
    // targetFilterIndex counts only the findSkillSubTarget filters, not the whole list. With one
    // findMoveTarget filter followed by two findSkillSubTarget filters the count is 2, so 0 and 1
    // are valid while -1 and 2 are reported.
    const auto filters = std::ranges::count(definition.battleTargetFilters, BattleTargetType::findSkillSubTarget,
                                            &BattleTargetFilter::targetType);
    for (const SkillNodeDataPtr& node : definition.nodes) {
        // The parameter name and the filter index are each checked only in the mode that reads
        // them, so leftovers in other nodes do no harm here.
        if (node->condition == SkillNodeData::Condition::Param)
            file.Expect(definition.FindParam(node->conditionParamName), "there is no parameter \"{}\"",
                        node->conditionParamName);
        if (node->nodeTargetType == SkillNodeData::NodeTargetType::SubTargetFilter)
            file.Expect(node->targetFilterIndex >= 0 && node->targetFilterIndex < filters,
                        "there is no sub-target filter {}", node->targetFilterIndex);
    }
}

/// Her script has three shots, and fires none when it is given more targets.
void CheckLucrecia(ContentCheck& check) {
    const auto definition = VLFileManager::LoadSkillSaveData("048_lucrecia", "ultimateSkill");
    const auto& filters = Require(definition).battleTargetFilters;
    // Only the first sub-target filter is looked at; a nearest3 under a later one does not satisfy
    // the check. The comparison with end() has to stay ahead of the access to children.
    const auto picks =
        std::ranges::find(filters, BattleTargetType::findSkillSubTarget, &BattleTargetFilter::targetType);
    const bool picksThree =
        picks != filters.end() &&
        std::ranges::count(picks->children, BattleTargetFilterType::nearest3, &BattleTargetFilter::filterType) > 0;
    check.About("SkillSaveData/048_lucrecia_ultimateSkill")
        .Expect(picksThree, "its first sub-target filter needs nearest3");
}

void CheckSkillFile(const SkillData& skill, const Subject& file) {
    const std::shared_ptr<SkillSaveData> definition =
        VLFileManager::LoadSkillSaveData(skill.skillSetName, skill.skillName, true);
    const auto& nodes = Require(definition).nodes;
    // Directings of these two types may do without a file. If they have one, its nodes are checked
    // like any other.
    const bool isOptional =
        skill.skillType == SkillType::spawnDirecting || skill.skillType == SkillType::passiveDirecting;
    // A missing file and an empty one look the same here. The return also keeps an optional skill
    // without nodes from being reported below for having no SkillEnd.
    if (nodes.empty()) {
        file.Expect(isOptional, "the file is missing or has no nodes");
        return;
    }
    for (const SkillNodeDataPtr& node : nodes)
        CheckNode(Require(node), file);

    CheckReferences(*definition, file);

    // Counts every SkillEnd, even a disabled or conditional one, because a skill that runs beside
    // another must hold none at all. The opposite demand below uses the stricter AlwaysEndsTheUse.
    const bool hasEnd = std::ranges::count(nodes, SkillNodeType::SkillEnd, &SkillNodeData::nodeType) > 0;
    // Effects run beside the skill that the unit is using; the shared directings stand in for one.
    const bool runsBeside = skill.skillName.starts_with("effect_") || skill.skillName == "control_battle_cut_tree";
    // There are three outcomes. An "effect_" skill of the common set, the cut tree directing there
    // and share_on_damage in any set must not have an end. A passiveDirecting may have one or not.
    // Everything else, including the other skills of the common set, needs one that always fires.
    if ((skill.skillSetName == DM::CommonUnitSetSkillName && runsBeside) || skill.skillName == "share_on_damage")
        file.Expect(!hasEnd, "a SkillEnd node here would end the skill that the unit is using");
    else if (skill.skillType != SkillType::passiveDirecting)
        file.Expect(std::ranges::any_of(nodes, AlwaysEndsTheUse), "it needs a SkillEnd node that always fires");
    // The normal attack has to bring both searches, for a target to move to and for one to use a
    // skill on. Each missing filter gets its own message.
    if (skill.skillName == "normalAttack")
        for (const BattleTargetType search : {BattleTargetType::findMoveTarget, BattleTargetType::findUseSkillTarget})
            file.Expect(std::ranges::count(definition->battleTargetFilters, search, &BattleTargetFilter::targetType) >
                            0,
                        "it has no {} filter", EnumName(search));
}

/// A boss's arrival has to show in a single still. The skill that it uses first, the last one ready at the start,
/// is its entrance: as it begins, the boss roars or leaps, lights up, bursts at its feet and is heard.
void CheckBossEntrance(const UnitData& boss, const Subject& row) {
    // Relies on the caller: at() throws for an unknown set, and CheckSkills calls this only after
    // it has found skills for the unit.
    const RowList<SkillData> skills = DM::Instance->skillData.groupBySkillSetName.at(boss.skillSetName);
    // Searches from the back. If the skills are normalAttack (ready), a smash (not ready) and a
    // leap (ready), the leap is chosen. When none is ready the result is rend(), which must not be
    // dereferenced.
    const auto ready = std::ranges::find_if(skills | std::views::reverse, &SkillData::canUseSkillOnStart);
    const SkillData* first = ready == skills.rend() ? nullptr : *ready;
    // Without a ready skill the definition is null and the opening stays empty, so the boss is
    // reported with the skill name "none".
    const auto definition =
        first ? VLFileManager::LoadSkillSaveData(boss.skillSetName, first->skillName, true) : nullptr;
    std::vector<const SkillNodeData*> opening;
    // The conditional yields a temporary copy of the list, but the copied pointers share their
    // nodes with definition. That keeps the raw pointers in opening valid until the function
    // returns. Disabled nodes and those with another trigger are not part of the first moment.
    for (const SkillNodeDataPtr& node : definition ? definition->nodes : std::vector<SkillNodeDataPtr>{})
        if (node->enable && node->triggerType == SkillNodeData::TriggerType::SkillStarting)
            opening.push_back(node.get());
    // Compares nodeType before it calls fits, and the static_cast to the animation node below
    // depends on that order.
    const auto has = [&](SkillNodeType type, auto&& fits) {
        return std::ranges::any_of(opening,
                                   [&](const SkillNodeData* node) { return node->nodeType == type && fits(*node); });
    };
    const auto any = [](const SkillNodeData&) { return true; };
    const bool clip = has(SkillNodeType::Animation, [](const SkillNodeData& node) {
        const auto& name = static_cast<const SkillNodeData_Animation&>(node).aniName;
        return name == "roar" || name == "leap";
    });
    // Only an effect that targets the boss itself counts; one placed on its target does not.
    const bool burst = has(SkillNodeType::Effect, [](const SkillNodeData& node) {
        return node.nodeTargetType == SkillNodeData::NodeTargetType::Self;
    });
    row.Expect(clip && burst && has(SkillNodeType::ChangeColor, any) && has(SkillNodeType::Sound, any),
               "the skill that it uses first, {}, is no entrance: it needs a roar or a leap, a burst at its feet, a "
               "flash and a sound as it starts",
               first ? first->skillName : "none");
}

void CheckSkills(ContentCheck& check) {
    const DM& tables = check.tables;
    for (const auto& [setName, skills] : tables.skillData.groupBySkillSetName) {
        for (const SkillData* skill : skills) {
            // Names the subject after the file and not the table row, so each message from
            // CheckSkillFile points to the file to open.
            const Subject file =
                check.About(fmt::format("{}/{}_{}", VLFileManager::DataPath, setName, skill->skillName));
            // Each file gets a Try of its own, which encloses the Require calls in CheckSkillFile.
            file.Try([&] { CheckSkillFile(*skill, file); });
        }
    }
    check.ForEachRow(tables.unitData, [&](const UnitData& unit, const Subject& row) {
        if (unit.unitBattleType == UnitBattleType::cantBattle)
            return;
        const RowList<SkillData> skills = row.ExpectGroup(tables.skillData.groupBySkillSetName, unit.skillSetName);
        // An empty list passes, since ExpectGroup has already dealt with the missing set; this
        // also keeps front() from being called on nothing.
        row.Expect(skills.empty() || skills.front()->skillName == "normalAttack",
                   "its first skill must be \"normalAttack\"");
        if (unit.isBoss && !skills.empty())
            CheckBossEntrance(unit, row);
    });
    check.About(tables.skillData).Try([&] { tables.CheckHeroData(); });
    check.About(tables.commonDirectingData).ExpectRow(tables.commonDirectingData, "control_battle_cut_tree");
}

void CheckBattleActions(ContentCheck& check) {
    const DM& tables = check.tables;
    check.About(tables.battleActionData).ExpectRow(tables.battleActionData, "damage");
    check.ForEachRow(tables.battleActionData, [&](const BattleActionData& action, const Subject& row) {
        row.Expect(action.strId == EnumName(action.battleActionType), "its strId must name its battleActionType");
        // The same prefix makes CheckSkillFile treat a skill of the common set as one that runs
        // beside others and must have no SkillEnd.
        row.Expect(action.effectKey.empty() || action.effectKey.starts_with("effect_"),
                   "units only get effects that begin with \"effect_\"");
        if (!action.iconKey.empty())
            row.ExpectIcon("buf/" + action.iconKey);
        // Expect returns its result, so an action without a name is reported once and no empty key
        // is looked up.
        if (row.Expect(!action.textKey.empty(), "it has no name"))
            row.ExpectText(action.textKey);
        // What follows applies to crowd control only.
        if (action.ccType == CCType::none)
            return;
        row.Expect(tables.battleActionCCData.typeDic.contains(action.ccType), "BattleActionCCData has no row for {}",
                   EnumName(action.ccType));
        // Casting is the exception and may have any buffStyle.
        row.Expect(action.buffStyle == BuffStyle::CC || action.buffStyle == BuffStyle::NoneCCMove ||
                       action.ccType == CCType::casting,
                   "crowd control takes the style CC");
    });
}

const ContentTopic kSkillTopic("skills", {CheckSkills, CheckLucrecia, CheckBattleActions});

} // namespace

} // namespace velmora
