#include "check/ContentCheck.h"

#include "engine/core/Files.h"

#include "game/battle/skill/SkillSaveData.h"
#include "game/battle/skill/VLFileManager.h"
#include "game/battle/skill/node/BattleSkillNode_SummonUnit.h"
#include "game/battle/skill/node/SkillNodeData_BattleAction.h"
#include "game/battle/skill/script/SkillScript.h"
#include "game/data/AbilityTables.h"

#include <fmt/ranges.h>

#include <set>

namespace velmora {

namespace {

using Kind = BattleActionType;

/// Kinds that only do what the style of their row gives, so a row for them is a choice rather than a need.
const std::set<Kind> kNoBehaviourOfItsOwn{
    Kind::immortal,
    Kind::dot_immune,
    Kind::n_def_shield,
    Kind::atk_down,
    Kind::max_hp_up,
    Kind::max_hp_down,
    Kind::critical_rate_up,
    Kind::critical_damage_up,
    Kind::heal_amount_up,
    Kind::heal_amount_down,
    Kind::prevent_heal,
    Kind::prevent_buff,
    Kind::debuff_resist,
    Kind::resurrection,
    Kind::reset_skill_cooltime,
    Kind::remove_buff_all,
    Kind::pull,
    Kind::burn,
    Kind::hit01,
    Kind::hit02,
    Kind::hiding,
    Kind::summon,
    Kind::dash,
    Kind::dash_with_collision,
    Kind::remove_buff_immune,
    Kind::max_hp_up_add_value,
    Kind::damage_add_value,
    Kind::single_raid_groggy,
    Kind::single_raid_gimmick,
    Kind::single_raid_stigma,
    Kind::finn_stigma,
    Kind::finn_stigma_fire,
    Kind::lockBuff,
    Kind::awake_effect,
};

/// Kinds that the game's own rules never let a player meet, and why; nothing here is asked of the content.
const std::vector<std::pair<std::string_view, std::string_view>> kUnreachableKinds{
    {"single_raid_damage_only_1", "it changes only what a single-raid boss takes, and no battle is a single raid"},
};

bool IsUnreachable(std::string_view kind) {
    return std::ranges::count(kUnreachableKinds, kind, &std::pair<std::string_view, std::string_view>::first) > 0;
}

/// Stand-ins in the catalogue: the same action as the first of their family, under another number.
const std::set<Kind> kSameAsAnother{Kind::damage4, Kind::damage5, Kind::heal2, Kind::heal3, Kind::heal4, Kind::heal5};

/// Every kind that content uses. One that falls out of use fails the check, until it is taken off here on purpose.
const std::vector<Kind> kMustBeUsed{
    Kind::damage,
    Kind::damage2,
    Kind::debuff_immune,
    Kind::cc_immune,
    Kind::shield,
    Kind::atk_up,
    Kind::atk_speed_up,
    Kind::lars_atk_speed_up,
    Kind::atk_speed_down,
    Kind::def_up,
    Kind::dot_heal,
    Kind::thorns_aura,
    Kind::remove_debuff_all,
    Kind::knockback,
    Kind::bleed,
    Kind::electric_shock,
    Kind::stun,
    Kind::exile,
    Kind::sleep,
    Kind::freeze,
    Kind::time_stop,
    Kind::taunt,
    Kind::confuse,
    Kind::charm,
    Kind::silence,
    Kind::blind,
    Kind::snare,
    Kind::runpush,
    Kind::airborne,
    Kind::dominate,
    Kind::fear,
    Kind::dash,
    Kind::heal,
    Kind::reduce_damage,
    Kind::energy_burn,
    Kind::atk_up_add_value,
    Kind::give_immortal_once,
    Kind::box_bear_weakness,
    Kind::box_bear_recover,
    Kind::box_bear_get_more_dmg,
    Kind::pull_center,
    Kind::damage_delay,
    Kind::atk_up_fix,
    Kind::atk_down_fix,
    Kind::def_up_fix,
    Kind::def_down_fix,
    Kind::arm_up_fix,
    Kind::arm_down_fix,
    Kind::mr_up_fix,
    Kind::mr_down_fix,
    Kind::atk_up_def_down_fix,
    Kind::range_up,
    Kind::change_skill,
    Kind::invincible_shield,
    Kind::moveSpeed_down_attack,
    Kind::moveSpeed_down,
    Kind::bleed_attack,
    Kind::set_skill_param,
    Kind::add_skill_param,
    Kind::mul_skill_param,
    Kind::awake_effect,
    Kind::babarian,
    Kind::whirl_float,
    Kind::whirl_explosion,
    Kind::whirl_turn,
    Kind::whirl_attach,
    Kind::hide,
    Kind::cooltime_down_mul,
};

/// The card effect types that content must use, as it keeps the kinds.
const std::vector<AbilityActionType> kCardEffectsMustBeUsed{
    AbilityActionType::useBattleAction, AbilityActionType::giveUnitAbility, AbilityActionType::useSkill};

/// Of the skills that every unit carries, those of this prefix are started by nothing but a card.
constexpr std::string_view kStartedByCards = "share_";

/// A script acts on a node that hands it an action, unless it is named here with the trigger that it waits for.
const TextMap<std::string_view> kScriptCues{
    {"SkillScript_044_pamela_ultimateSkill", "OnStart"},
    {"SkillScript_036_leo_ultimateSkill", "OnShowWeapon"},
    {"SkillScript_magicPenguin_gimmick_1", "OnGimmickFailed"},
    {"SkillScript_magicPenguin_gimmick_2", "OnGimmickFailed"},
    {"SkillScript_magicPenguin_rank_gimmick_1", "OnGimmickFailed"},
    {"SkillScript_magicPenguin_rank_gimmick_2", "OnGimmickFailed"},
    {"SkillScript_bossBeleth_normalAttack", "OnFindTarget"},
    {"SkillScript_048_lucrecia_ultimateSkill", "OnFindTarget"},
    {"SkillScript_052_hyur_ultimateSkill", "OnFindTarget"},
    {"SkillScript_magicPenguin_iceSummonTripleStrike", "OnDamage"},
    {"SkillScript_magicPenguin_rank_iceSummonTripleStrike", "OnDamage"},
};
/// Scripts that act as their use starts, on the unit itself.
const std::set<std::string_view> kActsAtStart{"SkillScript_boxBear_phase1BoxOut"};
/// Scripts that act on the objects that their skill throws.
const std::set<std::string_view> kObjectScripts{"SkillScript_014_selachi_ultimateSkill"};
/// Scripts that the units tell of what they summon.
const std::set<std::string_view> kSummonScripts{"SkillScript_equipBoss_dark_cecilia_ultimateSkill",
                                                "SkillScript_tutorialCat_normalAttack"};
/// Every script that acts is given something to act on; none may fall idle again.
constexpr int kScriptsActingAtLeast = 33;

struct Usage {
    std::set<SkillNodeType> nodeTypes;
    std::set<Kind> kinds;
    std::set<AbilityActionType> cardEffects;
    /// The skills that cards make a unit use.
    std::set<std::string> skillsOfCards;
};

size_t Count(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// Whether any node of the compiled file names the trigger other than as the one that starts it.
bool Raises(const SkillData& skill, std::string_view trigger) {
    const std::filesystem::path file = ExecutableFolder() / "resources" / VLFileManager::DataPath /
                                       fmt::format("{}_{}.json", skill.skillSetName, skill.skillName);
    const std::string text = ReadFile(file).value_or("");
    const std::string quoted = fmt::format("\"{}\"", trigger);
    return Count(text, quoted) > Count(text, "\"startTriggerName\":" + quoted);
}

bool IsGivenWork(const std::string& scriptName, const SkillData& skill, const SkillSaveData& definition) {
    if (const auto cue = kScriptCues.find(scriptName); cue != kScriptCues.end())
        return Raises(skill, cue->second);
    if (kActsAtStart.contains(scriptName))
        return true;
    if (kObjectScripts.contains(scriptName))
        return std::ranges::count(definition.nodes, SkillNodeType::BattleObject, &SkillNodeData::nodeType) > 0;
    if (kSummonScripts.contains(scriptName))
        return std::ranges::any_of(definition.nodes, [](const SkillNodeDataPtr& node) {
            const auto* summon = dynamic_cast<const SkillNodeData_SummonUnit*>(node.get());
            return summon && summon->isRaiseTrigger;
        });
    return std::ranges::any_of(definition.nodes, [](const SkillNodeDataPtr& node) {
        const auto* action = dynamic_cast<const SkillNodeData_BattleAction*>(node.get());
        return action && action->excuteOnScript;
    });
}

/// What every skill file and card puts in play. Hits of the on-attack kinds bring their own actions.
Usage Collect(const DM& tables) {
    Usage usage;
    for (const auto& [setName, skills] : tables.skillData.groupBySkillSetName)
        for (const SkillData* skill : skills)
            if (const auto definition = VLFileManager::LoadSkillSaveData(setName, skill->skillName, true))
                for (const SkillNodeDataPtr& node : definition->nodes) {
                    usage.nodeTypes.insert(node->nodeType);
                    if (const auto* action = dynamic_cast<const SkillNodeData_BattleAction*>(node.get()))
                        usage.kinds.insert(action->battleActionType);
                }
    for (const AbilityMemberData& member : tables.abilityMemberData.dataList) {
        usage.cardEffects.insert(member.abilityActionType);
        if (member.abilityActionType == AbilityActionType::useBattleAction)
            usage.kinds.insert(member.battleActionType);
        if (member.abilityActionType == AbilityActionType::useSkill)
            usage.skillsOfCards.insert(member.value1);
    }
    const std::map<Kind, Kind> brought{{Kind::moveSpeed_down_attack, Kind::moveSpeed_down},
                                       {Kind::lockBuff_attack, Kind::lockBuff},
                                       {Kind::bleed_attack, Kind::bleed}};
    for (const auto& [onAttack, action] : brought)
        if (usage.kinds.contains(onAttack))
            usage.kinds.insert(action);
    return usage;
}

/// Fails for each of `required` that nothing uses.
template <class Type>
void ExpectUsed(ContentCheck& check, const std::string& what, const std::set<Type>& used,
                const std::vector<Type>& required) {
    const Subject subject = check.About("coverage/" + what);
    for (const Type type : required)
        subject.Expect(used.contains(type), "nothing uses {}", EnumName(type));
}

template <class Type> std::string Join(const std::vector<Type>& names) {
    return names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "));
}

void CheckNodeTypes(ContentCheck& check, const Usage& usage) {
    std::vector<SkillNodeType> all = EnumValues<SkillNodeType>();
    std::erase(all, SkillNodeType::Count);
    ExpectUsed(check, "node types", usage.nodeTypes, all);
    check.Report(fmt::format("node types used: {} of {}", usage.nodeTypes.size(), all.size()));
}

void CheckCardEffects(ContentCheck& check, const Usage& usage) {
    ExpectUsed(check, "card effect types", usage.cardEffects, kCardEffectsMustBeUsed);
    std::vector<std::string> idle;
    for (const AbilityActionType type : EnumValues<AbilityActionType>())
        if (!usage.cardEffects.contains(type))
            idle.push_back(EnumName(type));
    check.Report(fmt::format("card effect types used: {} of {}", usage.cardEffects.size(),
                             EnumValues<AbilityActionType>().size()));
    check.Report("card effect types that nothing uses: " + Join(idle));
}

/// A skill that only a card starts is out of reach until some card names it.
void CheckSkillsOfCards(ContentCheck& check, const Usage& usage) {
    const Subject subject = check.About("coverage/skills");
    std::vector<std::string> unreachable;
    for (const SkillData* skill : check.tables.skillData.groupBySkillSetName.at(DM::CommonUnitSetSkillName))
        if (skill->skillName.starts_with(kStartedByCards) &&
            !subject.Expect(usage.skillsOfCards.contains(skill->skillName), "no card starts {}", skill->skillName))
            unreachable.push_back(skill->skillName);
    check.Report("unreachable skills: " + Join(unreachable));
}

void CheckKinds(ContentCheck& check, const Usage& usage) {
    const Subject rows = check.About(check.tables.battleActionData);
    int withBehaviour = 0, withRow = 0;
    for (const Kind kind : EnumValues<Kind>()) {
        if (kNoBehaviourOfItsOwn.contains(kind))
            continue;
        ++withBehaviour;
        withRow += rows.Expect(check.tables.battleActionData.typeDic.contains(kind), "{} has a behaviour and no row",
                               EnumName(kind));
    }
    ExpectUsed(check, "kinds used", usage.kinds, kMustBeUsed);
    check.Report(fmt::format("kinds with a row: {} of the {} that have a behaviour", withRow, withBehaviour));
    check.Report(fmt::format("kinds used: {}", usage.kinds.size()));
    std::vector<std::string> idle;
    for (const Kind kind : EnumValues<Kind>())
        if (!kNoBehaviourOfItsOwn.contains(kind) && !kSameAsAnother.contains(kind) && !usage.kinds.contains(kind))
            idle.push_back(EnumName(kind) + (IsUnreachable(EnumName(kind)) ? " (unreachable)" : ""));
    check.Report("kinds with a behaviour that nothing uses: " + Join(idle));
}

void CheckScripts(ContentCheck& check) {
    int acting = 0, givenWork = 0;
    std::vector<std::string> idle;
    for (const SkillData& skill : check.tables.skillData.dataList) {
        const std::shared_ptr<SkillScript> script = SkillScript::CreateScript(skill);
        // The plain base only drops what it is handed, so it needs nothing.
        if (!script || typeid(*script) == typeid(SkillScript))
            continue;
        ++acting;
        const std::string name = fmt::format("SkillScript_{}_{}", skill.skillSetName, skill.skillName);
        const auto definition = VLFileManager::LoadSkillSaveData(skill.skillSetName, skill.skillName, true);
        if (definition && IsGivenWork(name, skill, *definition))
            ++givenWork;
        else
            idle.push_back(name);
    }
    check.About("coverage/scripts")
        .Expect(givenWork >= kScriptsActingAtLeast, "only {} scripts are given something to act on", givenWork);
    check.Report(fmt::format("scripts given something to act on: {} of {}", givenWork, acting));
    if (!idle.empty())
        check.Report("scripts left idle: " + fmt::format("{}", fmt::join(idle, ", ")));
}

void CheckCoverage(ContentCheck& check) {
    for (const auto& [name, reason] : kUnreachableKinds)
        check.Report(fmt::format("unreachable kind: {}, as {}", name, reason));
    const Usage usage = Collect(check.tables);
    CheckSkillsOfCards(check, usage);
    CheckNodeTypes(check, usage);
    CheckCardEffects(check, usage);
    CheckKinds(check, usage);
    CheckScripts(check);
}

const ContentTopic kCoverageTopic("coverage", {CheckCoverage});

} // namespace

} // namespace velmora
