/*
 * Maps the names of skills to the classes of their scripts and creates a new script for each use.
 * CreateScript builds a key from the skill data and calls the factory that kScripts holds for it.
 * The created object then answers the virtual calls of SkillScript; it can sort its actions with
 * IsOrdinary and send triggers back into its skill with Raise.
 */
#include "game/battle/skill/script/SkillScript.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/skill/script/BossScripts.h"
#include "game/battle/skill/script/HealChainScript.h"
#include "game/battle/skill/script/HeroScripts.h"

namespace velmora {
namespace {

// Returns the base pointer whatever the class, so that all instantiations share one function type
// and fit in the table.
template <class Script> std::shared_ptr<SkillScript> Make() {
    return std::make_shared<Script>();
}

// The base class itself is the script here, and its empty ExecutedByBattleAction swallows the
// action. That differs from having no entry, which yields a null script.
constexpr auto kDropsActions = Make<SkillScript>;
constexpr auto kRunsActions = Make<RunActionScript>;

// Holds factories, not scripts, because scripts carry state such as damage totals and except lists
// that two uses must not share. The keys are views of literals, which live as long as the program.
// A key listed twice would keep only one of its entries, without an error.
const std::unordered_map<std::string_view, std::shared_ptr<SkillScript> (*)()> kScripts{
    {"SkillScript_012_tepes_normalAttack", kRunsActions},
    {"SkillScript_012_tepes_specialSkill", kDropsActions},
    {"SkillScript_012_tepes_ultimateSkill", Make<LifeDrainScript>},
    {"SkillScript_014_selachi_normalAttack", kRunsActions},
    {"SkillScript_014_selachi_specialSkill", kDropsActions},
    {"SkillScript_014_selachi_ultimateSkill", Make<SkillScript_014_selachi_ultimateSkill>},
    {"SkillScript_016_teru_ultimateSkill", Make<SkillScript_016_teru_ultimateSkill>},
    {"SkillScript_036_leo_ultimateSkill", Make<SkillScript_036_leo_ultimateSkill>},
    {"SkillScript_038_greg_ultimateSkill", Make<SkillScript_038_greg_ultimateSkill>},
    {"SkillScript_043_mikel_ultimateSkill", Make<SkillScript_043_mikel_ultimateSkill>},
    {"SkillScript_044_pamela_ultimateSkill", Make<SkillScript_044_pamela_ultimateSkill>},
    {"SkillScript_047_yarka_ultimateSkill", Make<SkillScript_047_yarka_ultimateSkill>},
    {"SkillScript_048_lucrecia_ultimateSkill", Make<SkillScript_048_lucrecia_ultimateSkill>},
    {"SkillScript_050_arzen_ultimateSkill", Make<SkillScript_050_arzen_ultimateSkill>},
    {"SkillScript_052_hyur_ultimateSkill", Make<HealChainScript>},
    {"SkillScript_052_saya_ultimateSkill", Make<HealChainScript>},

    {"SkillScript_bossBeleth_normalAttack", Make<ShotSequenceScript>},
    {"SkillScript_boxBear_phase1BoxOut", Make<SkillScript_boxBear_phase1BoxOut>},
    {"SkillScript_boxBear_phase2Annoying", Make<SkillScript_boxBear_phase2Annoying>},
    {"SkillScript_dinoScratcher_normalAttack", kRunsActions},
    {"SkillScript_dinoScratcher_specialSkill", kDropsActions},
    {"SkillScript_dinoScratcher_ultimateSkill", kDropsActions},
    {"SkillScript_equipBoss_dark_cecilia_ultimateSkill", Make<SkillScript_equipBoss_dark_cecilia_ultimateSkill>},
    {"SkillScript_equipBoss_dark_dinoScratcher_normalAttack", kRunsActions},
    {"SkillScript_equipBoss_dark_dinoScratcher_specialSkill", kDropsActions},
    {"SkillScript_equipBoss_dark_dinoScratcher_ultimateSkill", kDropsActions},
    {"SkillScript_equipBoss_dark_tepes_normalAttack", kRunsActions},
    {"SkillScript_equipBoss_dark_tepes_ultimateSkill", Make<LifeDrainScript>},
    {"SkillScript_magicPenguin_gimmick_1", Make<SkillScript_magicPenguin_gimmick_1>},
    {"SkillScript_magicPenguin_gimmick_2", Make<SkillScript_magicPenguin_gimmick_2>},
    {"SkillScript_magicPenguin_iceSummonTripleStrike", Make<ExceptListScript>},
    {"SkillScript_magicPenguin_rank_gimmick_1", Make<SkillScript_magicPenguin_rank_gimmick_1>},
    {"SkillScript_magicPenguin_rank_gimmick_2", Make<SkillScript_magicPenguin_rank_gimmick_2>},
    {"SkillScript_magicPenguin_rank_iceSummonTripleStrike", Make<ExceptListScript>},
    {"SkillScript_slimePot_rank_saucePour", Make<HitOnceScript>},
    {"SkillScript_slimePot_rank_sauceSlime", Make<HitOnceScript>},
    {"SkillScript_slimePot_saucePour", Make<HitOnceScript>},
    {"SkillScript_slimePot_sauceSlime", Make<HitOnceScript>},
    {"SkillScript_tutorialCat_normalAttack", Make<SkillScript_tutorialCat_normalAttack>},
    {"SkillScript_tutorialCat_specialSkill", kDropsActions},
    {"SkillScript_tutorialCat_ultimateSkill", kDropsActions},
};

} // namespace

std::shared_ptr<SkillScript> SkillScript::CreateScript(const SkillData& skillData) {
    // The set "tutorialCat" and the skill "normalAttack" give
    // "SkillScript_tutorialCat_normalAttack". The match is exact, so renaming either in the data
    // without changing the table leaves the skill with a null script.
    const auto found = kScripts.find(fmt::format("SkillScript_{}_{}", skillData.skillSetName, skillData.skillName));
    return found == kScripts.end() ? nullptr : found->second();
}

// A uniqueType of 0 is the ordinary case. LifeDrainScript runs such actions unchanged and looks at
// the kind of the others.
bool SkillScript::IsOrdinary(const BattleSkillNode_BattleAction& node) {
    return ToInt(node.battleAction->uniqueType) == 0;
}

void SkillScript::Raise(std::string trigger, Handle<Unit> sender, std::shared_ptr<BattleObject> object) const {
    // Goes through the skill handle, so that must be set before a script raises anything.
    skill->OnTrigger({sender, std::move(object), std::move(trigger), nullptr});
}

} // namespace velmora
