#pragma once

#include "game/battle/BattleScreens.h"

/// Which cards a request offers: first the candidates, then the draw from them.
namespace velmora::VLUtility {

/// The heroes that are not yet fighting: those of the player's team, or else all others, fresh at level 1.
UnitRecords GetAvailableUnitList(bool isMyUnit, const Battle& battle);
AbilityList GetAvailableUnitAbilityList(const std::vector<UnitPtr>& unitList);
AbilityList GetCommonAbilityList(const Battle& battle);

UnitRecords SelectCard_Unit(UnitRecords candiUnitList, const SelectCardInfo& selectCardInfo);
/// Each card is a rarity, then a hero, then one of that hero's abilities, so that no hero is favoured for having more.
AbilityList SelectCard_UnitAbility(const AbilityList& candiAbilityList, const SelectCardInfo& selectCardInfo);
AbilityList SelectCard_CommonAbility(const AbilityList& candiAbilityList, const SelectCardInfo& selectCardInfo);

} // namespace velmora::VLUtility
