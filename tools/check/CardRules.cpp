/*
 * Tests the tables behind the ability cards and the offers that hold them, row by row. CheckCards
 * goes through the cards, then their members, then the heroes, whose cards must suffice for the
 * top level; CheckOffers goes through the rarity weights, the offers by level and the tutorial
 * offers. A member finds its card through groupId, and what its value1 and value2 mean depends on
 * its action type, so the member rules branch on that type first. Both entry points are registered
 * under the topic "cards".
 */
#include "check/ContentCheck.h"

#include "game/battle/skill/SkillSaveData.h"
#include "game/battle/skill/VLFileManager.h"
#include "game/battle/unit/UnitStatus.h"
#include "game/data/BattleConfigData.h"

namespace velmora {

namespace {

void CheckCard(const AbilityData& card, const Subject& row) {
    // ForEachRow hands a rule only the row and its subject, so rules passed to it by name reach
    // the tables through DM::Instance, the object that ContentCheck::tables refers to as well.
    const DM& tables = *DM::Instance;
    row.Expect(card.appearanceCount > 0, "it is never offered");
    row.ExpectText(card.title);
    if (row.ExpectText(card.desc))
        card.GetAbilityDesc(); // Logs the tokens that it cannot fill.
    row.ExpectIcon(card.iconKey);
    // An empty openCondition passes; a filled one must be the id of a row in the same card table.
    if (!card.openCondition.empty())
        row.ExpectRow(tables.abilityData, card.openCondition);
    // CheckChangedParam relies on this: it takes the targetValue of a unit card as the name of a
    // skill set.
    if (card.abilityType == AbilityType::unit)
        row.ExpectRow(tables.unitData, card.targetValue);
}

/// Kinds that sound like good cards, but that no rule of the battle reads.
bool DoesNothing(BattleActionType kind) {
    using enum BattleActionType;
    // This list is separate from kNoBehaviourOfItsOwn in CoverageRules.cpp and differs from it:
    // that set also holds kinds such as dash, which are not refused here, and it lacks
    // lockBuff_attack. A change to one does not reach the other.
    constexpr std::array kKinds{immortal,       dot_immune,       n_def_shield,         atk_down,
                                max_hp_up,      max_hp_down,      critical_rate_up,     critical_damage_up,
                                heal_amount_up, heal_amount_down, prevent_heal,         prevent_buff,
                                debuff_resist,  resurrection,     reset_skill_cooltime, remove_buff_all,
                                burn,           lockBuff,         lockBuff_attack};
    return std::ranges::count(kKinds, kind) > 0;
}

/// A hero's card that changes a skill parameter must name one that the skill has.
void CheckChangedParam(const AbilityMemberData& member, const Subject& row) {
    using enum BattleActionType;
    const AbilityData* card = DM::Instance->abilityData.Find(member.groupId);
    const BattleActionType kind = member.battleActionType;
    // A member without a card returns quietly, because CheckCardMember already tests groupId and
    // would otherwise lead to two problems for one mistake.
    if (!card || card->abilityType != AbilityType::unit ||
        (kind != set_skill_param && kind != add_skill_param && kind != mul_skill_param))
        return;
    // value1 names the skill and value2 the parameter. A skill that cannot be loaded fails the
    // same expectation, since the null test comes before FindParam.
    const auto skill = VLFileManager::LoadSkillSaveData(card->targetValue, member.value1);
    row.Expect(skill && skill->FindParam(member.value2), "{} of {} has no parameter \"{}\"", member.value1,
               card->targetValue, member.value2);
}

/// Whether the card can be for a unit of that row, by its side and its target test. A test that looks at the battle
/// (the leader, the least trained, those not awakened, all) could pick any unit of the side.
bool MayBeFor(const AbilityData& card, const UnitData& unit) {
    // The player's side takes only playable heroes; with any other targetTeam the unit must be of
    // type enemy.
    if (card.targetTeam == TeamType::player ? !IsPlayableHero(unit) : unit.unitType != UnitType::enemy)
        return false;
    switch (card.targetType) {
    case AbilityTargetType::unit: return unit.strId == card.targetValue;
    case AbilityTargetType::unitClass: return ParseEnum<ClassType>(card.targetValue) == unit.classType;
    case AbilityTargetType::skillParam:
        // Here targetValue is the name of a parameter, and a unit qualifies when one of the card
        // members listed under its id has that name in value2.
        return std::ranges::count(DM::Instance->abilityData.GetAllAbilityMemberData(unit.strId), card.targetValue,
                                  &AbilityMemberData::value2) > 0;
    default: return true;
    }
}

/// The battle makes the first unit that the card is for use the skill, and that may be any of them.
void CheckUsedSkill(const AbilityMemberData& member, const Subject& row) {
    const AbilityData* card = DM::Instance->abilityData.Find(member.groupId);
    if (!card)
        return;
    int targets = 0;
    // The views point into the rows of unitData, so they hold only while that table stays
    // unchanged.
    std::vector<std::string_view> lacking;
    for (const UnitData& unit : DM::Instance->unitData.dataList) {
        if (!MayBeFor(*card, unit))
            continue;
        ++targets;
        if (std::ranges::count(UnitStatus::SkillRows(unit), member.value1, &SkillData::skillName) == 0)
            lacking.push_back(unit.strId);
    }
    // With no target both counts would be 0 and the test below would report a second, misleading
    // problem, so this case ends here.
    if (!row.Expect(targets > 0, "it is for no unit") || lacking.empty())
        return;
    // If 5 units qualify and all 5 lack the skill, the short message is given; if 2 of the 5 lack
    // it, the other one gives both counts and the first such unit in table order. std::ssize keeps
    // the comparison with the int signed.
    if (std::ssize(lacking) == targets)
        row.Expect(false, "the units that it is for carry no skill \"{}\"", member.value1);
    else
        row.Expect(false, "{} of the {} units that it is for carry no skill \"{}\", {} first", lacking.size(), targets,
                   member.value1, lacking.front());
}

void CheckCardMember(const AbilityMemberData& member, const Subject& row) {
    const DM& tables = *DM::Instance;
    row.Expect(member.strId.find('.') == std::string::npos, "descriptions cannot name an id with a dot");
    row.ExpectRow(tables.abilityData, member.groupId);
    if (member.abilityActionType == AbilityActionType::useBattleAction) {
        // The rows of battleActionData are looked up by the name of the enum value, so renaming a
        // kind in the code without its row fails here.
        row.ExpectRow(tables.battleActionData, EnumName(member.battleActionType));
        row.Expect(member.battleActionType != BattleActionType::life_steal, "life_steal heals a victim's whole health");
        row.Expect(!DoesNothing(member.battleActionType), "{} has no effect", EnumName(member.battleActionType));
        CheckChangedParam(member, row);
    } else if (member.abilityActionType == AbilityActionType::pickUnitAbility ||
               member.abilityActionType == AbilityActionType::giveUnitAbility) {
        // For these two action types value1 is the id of an offer, while for useSkill below it is
        // the name of a skill.
        row.ExpectRow(tables.battlePickUpData, member.value1);
    } else if (member.abilityActionType == AbilityActionType::useSkill) {
        CheckUsedSkill(member, row);
    }
}

void CheckCards(ContentCheck& check) {
    const DM& tables = check.tables;
    check.ForEachRow(tables.abilityData, CheckCard);
    check.ForEachRow(tables.abilityMemberData, CheckCardMember);
    // The first level needs no pick: with a maxAbilityLevel of 10, a hero's cards must be offered
    // at least 9 times in all.
    const int picksToMaxLevel = BattleConfigData::Instance().maxAbilityLevel - 1;
    check.ForEachRow(tables.unitData, [&](const UnitData& unit, const Subject& row) {
        int picks = 0;
        for (const AbilityData* card : tables.abilityData.GetUnitAbilityDataList(unit.strId))
            picks += card->appearanceCount;
        // Units that are not playable heroes pass whatever their sum is; a playable hero without
        // cards has a sum of 0.
        row.Expect(!IsPlayableHero(unit) || picks >= picksToMaxLevel, "its cards add up to {}, not {}", picks,
                   picksToMaxLevel);
    });
}

void CheckOffer(const BattlePickUpData& offer, const Subject& row) {
    const DM& tables = *DM::Instance;
    const bool isShared = offer.battlePickUpType == BattlePickUpType::ability_common;
    // Only the two ability types draw cards by rarity here, so offers of other types need no
    // weights.
    if (!isShared && offer.battlePickUpType != BattlePickUpType::ability_unit)
        return;
    const RowList<RewardRareData> weights = row.ExpectGroup(tables.rewardRareData.rewardGroupDict, offer.rareGroup);
    for (const BattlePickUpRareType rarity : EnumValues<BattlePickUpRareType>()) {
        const bool isUsed = std::ranges::any_of(tables.abilityData.dataList, [&](const AbilityData& card) {
            // The comparison of two truths splits the cards: a shared offer counts only those of
            // type common, a unit offer only those of the other types.
            return card.rareType == rarity && (card.abilityType == AbilityType::common) == isShared;
        });
        // A rarity that no fitting card has may go without a weight. One that is used must appear
        // in the group, so an empty group fails for each used rarity.
        row.Expect(!isUsed || std::ranges::count(weights, rarity, &RewardRareData::rareType) > 0,
                   "the group \"{}\" has no weight for {}", offer.rareGroup, EnumName(rarity));
    }
}

void CheckOffers(ContentCheck& check) {
    const DM& tables = check.tables;
    check.ForEachRow(tables.battlePickUpData, CheckOffer);
    check.ForEachRow(tables.battlePickUpByLevelData, [&](const BattlePickUpByLevelData& step, const Subject& row) {
        row.ExpectRow(tables.battlePickUpData, step.battlePickUpId);
        // The lookup is by group, not by row, so a group passes if it yields an offer at level 1,
        // even when the row at hand is for a later level.
        row.Expect(!tables.battlePickUpByLevelData.GetBattlePickUpId(step.groupId, 1).empty(),
                   "the group \"{}\" offers nothing at level 1", step.groupId);
    });
    check.ForEachRow(tables.tutorialAbilityData, [&](const TutorialAbilityData& offer, const Subject& row) {
        row.ExpectRow(tables.stageData, offer.stageId);
        // The three slots may be left empty one by one; only filled ones must name a card.
        for (const std::string& id : {offer.abilityStrId_0, offer.abilityStrId_1, offer.abilityStrId_2})
            if (!id.empty())
                row.ExpectRow(tables.abilityData, id);
    });
}

// The name is the key that ContentCheck::Run takes to select these rules, which run in the order
// listed.
const ContentTopic kCardTopic("cards", {CheckCards, CheckOffers});

} // namespace

} // namespace velmora
