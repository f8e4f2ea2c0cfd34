/*
 * Finds the heroes and abilities that can still be offered, then draws cards from them. Abilities
 * pass through StillOpenTo, which checks their limits against a hero or the battle, and then
 * through DrawAbilities, which picks a rarity, perhaps a hero, and at last a card. Lists are
 * filtered as copies, so the data tables and the caller's candidates stay as they were.
 */
#include "game/screens/battle/VLUtility_Cards.h"

#include "game/battle/Battle.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/AbilityTables.h"
#include "game/data/BattleConfigData.h"
#include "game/data/DM.h"
#include "game/data/UnitTables.h"
#include "game/record/UserData.h"
#include "game/utility/VLUtility_Random.h"

namespace velmora {
namespace {

/// The holder is a hero or the whole battle.
AbilityList StillOpenTo(const auto& holder, AbilityList abilities) {
    std::erase_if(abilities, [&](const AbilityData* ability) {
        // Drops what is used up or not yet unlocked. With an appearanceCount of 3, a holder that
        // has it 3 times is not offered a fourth; with an openConditionCount of 2, a holder with 1
        // of the required ability must wait.
        return holder.GetAbilityCount(ability->strId) >= ability->appearanceCount ||
               holder.GetAbilityCount(ability->openCondition) < ability->openConditionCount;
    });
    return abilities;
}

/// In the order in which they first appear.
template <class Value> std::vector<Value> DistinctValues(const AbilityList& abilities, Value AbilityData::*column) {
    std::vector<Value> values;
    for (const AbilityData* ability : abilities)
        if (std::ranges::find(values, ability->*column) == values.end())
            values.push_back(ability->*column);
    return values;
}

template <class Value> AbilityList ThoseWith(AbilityList abilities, Value AbilityData::*column, const Value& value) {
    std::erase_if(abilities, [&](const AbilityData* ability) { return ability->*column != value; });
    return abilities;
}

AbilityList DrawAbilities(AbilityList pool, const SelectCardInfo& request, bool drawsHeroFirst) {
    AbilityList drawn;
    // Draws without putting back, so a pool of 2 gives at most 2 cards for a pickCount of 3, and a
    // pickCount of 0 or less gives none.
    for (int pass = 0; pass < request.pickCount && !pool.empty(); ++pass) {
        // The choice is among the rarities still in the pool, each named once, however many cards
        // share it.
        const BattlePickUpRareType rarity = DM::Instance->rewardRareData.GetRareType(
            Require(request.battlePickUpData).rareGroup, DistinctValues(pool, &AbilityData::rareType));
        AbilityList cards = ThoseWith(pool, &AbilityData::rareType, rarity);
        // A rarity that no card has uses up the pass, so the result can be shorter than pickCount.
        if (cards.empty())
            continue;
        if (drawsHeroFirst) {
            // Each hero enters this draw once: one with five abilities left and one with a single
            // ability both count as one entry.
            const std::string hero = VLUtility::Random(DistinctValues(cards, &AbilityData::targetValue));
            cards = ThoseWith(cards, &AbilityData::targetValue, hero);
        }
        drawn.push_back(VLUtility::Random(cards));
        // The card leaves the pool itself, since cards is a filtered copy. It cannot come twice,
        // but its hero can return with another ability.
        pool.erase(std::ranges::find(pool, drawn.back()));
    }
    return drawn;
}

UnitRecords HeroesOutsideTeam(const Packet_User& user) {
    UnitRecords heroes;
    for (const UnitData& row : DM::Instance->unitData.dataList)
        if (row.unitType == UnitType::hero && row.isOpen &&
            std::ranges::find(user.userTeam, row.strId, &Packet_TeamSlot::unitStrId) == user.userTeam.end())
            heroes.push_back(std::make_shared<Packet_Unit>(row.strId, 1, StarType::s0));
    return heroes;
}

} // namespace

RowList<AbilityData> AbilityDataContainer::GetUpgradeableUnitAbility(const Unit& unit) const {
    // At the level cap a hero is offered nothing, not even an awakening.
    if (unit.GetAbilityLevel() >= BattleConfigData::Instance().maxAbilityLevel)
        return {};
    AbilityList abilities = StillOpenTo(unit, GetUnitAbilityDataList(unit.unitData->strId));
    // An awakened hero is no longer offered the abilities that are marked as awakenings.
    return unit.isAwake ? ThoseWith(abilities, &AbilityData::isAwake, false) : abilities;
}

RowList<AbilityData> AbilityDataContainer::GetUpgradeableCommonAbility(const Battle& battle) const {
    return StillOpenTo(battle, commonAbility);
}

UnitRecords VLUtility::GetAvailableUnitList(bool isMyUnit, const Battle& battle) {
    const Packet_User& user = UserData::MyUserData->user;
    UnitRecords heroes = isMyUnit ? user.GetTeamUnits() : HeroesOutsideTeam(user);
    for (const UnitPtr& ally : battle.unitManager->allyUnitList)
        std::erase_if(heroes, [&](const PacketUnitPtr& hero) { return hero->strId == ally->packetData->strId; });
    return heroes;
}

AbilityList VLUtility::GetAvailableUnitAbilityList(const std::vector<UnitPtr>& unitList) {
    AbilityList abilities;
    for (const UnitPtr& unit : unitList)
        std::ranges::copy(DM::Instance->abilityData.GetUpgradeableUnitAbility(*unit), std::back_inserter(abilities));
    return abilities;
}

AbilityList VLUtility::GetCommonAbilityList(const Battle& battle) {
    return DM::Instance->abilityData.GetUpgradeableCommonAbility(battle);
}

UnitRecords VLUtility::SelectCard_Unit(UnitRecords candiUnitList, const SelectCardInfo& selectCardInfo) {
    // Only a surplus is shuffled and cut: from 5 heroes a pickCount of 3 keeps 3 of the shuffled
    // list, while 2 heroes both come back in their old order. A negative count is raised to 0, as
    // resize would take it for a huge size.
    if (selectCardInfo.pickCount < std::ssize(candiUnitList)) {
        Shuffle(candiUnitList);
        candiUnitList.resize(std::max(selectCardInfo.pickCount, 0));
    }
    return candiUnitList;
}

AbilityList VLUtility::SelectCard_UnitAbility(const AbilityList& candiAbilityList,
                                              const SelectCardInfo& selectCardInfo) {
    return DrawAbilities(candiAbilityList, selectCardInfo, true);
}

AbilityList VLUtility::SelectCard_CommonAbility(const AbilityList& candiAbilityList,
                                                const SelectCardInfo& selectCardInfo) {
    return DrawAbilities(candiAbilityList, selectCardInfo, false);
}

} // namespace velmora
