/*
 * Turns experience into levels, levels into card requests, and chosen cards into abilities on the
 * units. A level-up queues a request in the card window, and the cards that come of it enter
 * through AddAbilityList. That records each card in addedAbilityDataList and runs its one-time
 * actions. MakeAvailableAbilityList then filters the record down to the cards now in force and
 * passes them to the units only if that set has changed.
 */
#include "game/battle/Battle.h"

#include "game/battle/BattleScreens.h"
#include "game/battle/movement/VirtualCatMoveAgent.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/AbilityTables.h"
#include "game/data/BattleConfigData.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/data/UnitTables.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

// The first match in the order of allUnitList wins. With no match the result is null, and
// RunAbilityActions skips the action.
UnitPtr FirstAbilityTarget(const UnitManager& units, const AbilityData& ability) {
    for (const UnitPtr& unit : units.allUnitList)
        if (unit->IsAvailableAbilityTarget(ability))
            return unit;
    return nullptr;
}

/// The actions of a card that work on one hero.
void RunHeroAction(Battle& battle, const AbilityMemberData& member, const UnitPtr& hero) {
    if (member.abilityActionType == AbilityActionType::useSkill) {
        // A negative index means that the hero lacks the skill, and nothing is reserved.
        if (const int index = hero->FindSkillIndex(member.value1); index >= 0)
            hero->ReserveToUseSkill(index);
        return;
    }
    const BattlePickUpData* pickUp = &Require(DM::Instance->battlePickUpData[member.value1]);
    const int count = Parse<int>(member.value2);
    // With a value2 of 2, giveUnitAbility queues one request whose 2 cards are all granted, while
    // the other actions queue 2 requests, each a pick from the default 3 cards.
    if (member.abilityActionType == AbilityActionType::giveUnitAbility)
        BattleScreens::QueueCardPick(battle, {pickUp, true, count, {hero}});
    else
        for (int i = 0; i < count; ++i)
            BattleScreens::QueueCardPick(battle, {.battlePickUpData = pickUp, .unitList = {hero}});
}

} // namespace

void Battle::AddExp(float amount) {
    if (!useLevelSystem || !IsInBattle())
        return;
    // Only adds up. The level changes in CheckLevelUp, which takes one level per call, so a large
    // gain needs several calls.
    exp += amount;
    BattleScreens::OnLevelAndExpChange(*this);
}

void Battle::AddGold(float amount) {
    if (!IsInBattle())
        return;
    earnGold += amount;
    BattleScreens::OnEarnResourceChange(*this);
}

bool Battle::CheckLevelUp() {
    if (exp < DM::Instance->levelUpExpData.GetLevelUpExp(level))
        return false;
    OnLevelUp();
    return true;
}

void Battle::OnLevelUp() {
    if (!IsInBattle() || destroyed)
        return;
    const DM& tables = *DM::Instance;
    // Looked up before the level rises, as is the cost below: both belong to the level being left.
    // With 120 exp at level 3 and a cost of 100, the battle goes to level 4 with 20 exp and offers
    // level 3's cards.
    const BattlePickUpData* pickUp = tables.battlePickUpData.Find(
        tables.battlePickUpByLevelData.GetBattlePickUpId(Stage().battlePickUpGroupId, level));
    exp -= tables.levelUpExpData.GetLevelUpExp(level);
    ++level;
    if (pickUp) {
        ShowPickUp(pickUp, 3);
        BattleScreens::OnLevelAndExpChange(*this);
    }
}

void Battle::ShowPickUp(const BattlePickUpData* pickUpData, int pickCount) {
    BattleScreens::QueueCardPick(*this, {pickUpData, false, pickCount, Require(unitManager).allyUnitList});
}

void Battle::GivePickUp(const BattlePickUpData* pickUpData, int pickCount) {
    BattleScreens::QueueCardPick(*this, {pickUpData, true, pickCount, Require(unitManager).allyUnitList});
}

void Battle::AddAbilityList(const AbilityList& abilityDataList) {
    if (destroyed)
        return;
    for (const AbilityData* ability : abilityDataList) {
        SetAwake(Require(ability), true);
        // Duplicates are kept on purpose of counting: the same card added twice gives a
        // GetAbilityCount of 2.
        addedAbilityDataList.push_back(ability);
        RunAbilityActions(*ability);
    }
    // Called once after the loop, so a batch of cards renews the units at most once.
    MakeAvailableAbilityList();
}

void Battle::RunAbilityActions(const AbilityData& ability) {
    for (const AbilityMemberData* member : DM::Instance->abilityMemberData.GetMembers(ability.strId)) {
        // Battle actions are the units' own business, for as long as the card is in force.
        if (member->abilityActionType == AbilityActionType::useBattleAction)
            continue;
        // The card's value is subtracted here and added back in RemoveAbility, so the two must
        // stay opposite. A value1 of 0.2 takes a multiplier of 1 to 0.8, and removal returns it to
        // 1.
        if (member->abilityActionType == AbilityActionType::mulAwareRange)
            ChangeAwareRange(-Parse<float>(member->value1));
        else if (const UnitPtr hero = FirstAbilityTarget(*unitManager, ability))
            RunHeroAction(*this, *member, hero);
    }
}

void Battle::RemoveAbility(const AbilityData* abilityData) {
    const auto taken = std::ranges::find(addedAbilityDataList, abilityData);
    if (taken == addedAbilityDataList.end() || destroyed)
        return;
    // Erases one entry only, so a second copy of the card remains in the list.
    addedAbilityDataList.erase(taken);
    SetAwake(*abilityData, false);
    // The range is the only action undone. Skills already reserved and card requests already
    // queued are not taken back.
    for (const AbilityMemberData* member : DM::Instance->abilityMemberData.GetMembers(abilityData->strId))
        if (member->abilityActionType == AbilityActionType::mulAwareRange)
            ChangeAwareRange(Parse<float>(member->value1));
    MakeAvailableAbilityList();
}

void Battle::SetAwake(const AbilityData& ability, bool isAwake) {
    if (!ability.isAwake)
        return;
    // An awakening card names its hero by strId in targetValue. If no registered unit has that id,
    // nothing happens.
    const auto hero = std::ranges::find(unitManager->allUnitList, ability.targetValue,
                                        [](const UnitPtr& unit) { return unit->unitData->strId; });
    if (hero != unitManager->allUnitList.end())
        (*hero)->isAwake = isAwake;
}

void Battle::ChangeAwareRange(float amount) {
    // Changes are summed, not multiplied, so cards can be removed in another order than they were
    // added.
    awareRangeMul += amount;
    moveAgent->SetLocalScale(Vec3(awareRangeMul * BattleConfigData::Instance().controlBattleAwareMaxDistance));
}

void Battle::MakeAvailableAbilityList() {
    // The outcome depends on how long the agent has stood still as well as on the cards, so this
    // has to be called again for standing cards to come into force or lapse.
    const bool hasStood = moveAgent->stopTime > BattleConfigData::Instance().timeToStand;
    bool hasStandingCard = false;
    AbilityList active;
    for (const AbilityData* ability : addedAbilityDataList) {
        const bool needsStanding = ability->activeCondition == AbilityActiveCondition::standing;
        hasStandingCard |= needsStanding;
        // A standing card counts only after the wait. A card whose condition is neither standing
        // nor always stays out.
        if (needsStanding ? hasStood : ability->activeCondition == AbilityActiveCondition::always)
            active.push_back(ability);
    }
    moveAgent->ToggleStandingBuff(hasStandingCard);

    // Stable, so cards of one target type keep the order they were added in. The same cards
    // therefore give the same list, which the comparison below relies on.
    std::ranges::stable_sort(active, {}, &AbilityData::targetType);
    if (active == activeAbilityDataList)
        return;
    activeAbilityDataList = std::move(active);
    for (Unit* unit : unitManager->allUnitArray)
        UnitRenewAbility(*unit);
}

void Battle::UnitRenewAbility(Unit& unit) {
    unit.RenewAbilityDataList(activeAbilityDataList);
}

int Battle::GetAbilityCount(std::string_view abilityName) const {
    return CountAbilities(addedAbilityDataList, abilityName);
}

int CountAbilities(const AbilityList& abilities, std::string_view strId) {
    // An empty id counts the whole list, otherwise each copy of the named card counts once.
    return static_cast<int>(strId.empty() ? std::ssize(abilities)
                                          : std::ranges::count(abilities, strId, &AbilityData::strId));
}

} // namespace velmora
