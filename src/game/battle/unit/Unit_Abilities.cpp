/*
 * Keeps the abilities that apply to one unit and turns their battle-action members into reserved
 * skill nodes. RenewAbilityDataList filters the offered list through IsAvailableAbilityTarget and
 * rebuilds only when the result differs from what the unit already holds. Each node's data object
 * is also kept in abilityActions_, and RemoveAllAbility uses its address to tell started actions
 * from waiting ones. A rebuild sets renewAbilitySafe, which the skill choice later reads and
 * clears.
 */
#include "game/battle/unit/Unit.h"

#include "game/battle/BattleScreens.h"
#include "game/battle/BattleTutorials.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/node/BattleSkillNode_BattleAction.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/AbilityTables.h"
#include "game/data/BattleConfigData.h"
#include "game/data/DM.h"
#include "game/data/UnitTables.h"

namespace velmora {
namespace {

/// Longer than any battle.
constexpr char kAbilityDuration[] = "999";

// Compares only the abilities that show an icon, in order. A list with A (icon) and B (no icon)
// therefore equals a list with A alone.
bool ShowSameIcons(const AbilityList& a, const AbilityList& b) {
    const auto withIcons = std::views::filter(&AbilityData::showIcon);
    return std::ranges::equal(a | withIcons, b | withIcons);
}

} // namespace

bool Unit::IsAvailableAbilityTarget(const AbilityData& abilityData) const {
    if (abilityData.targetTeam != teamType)
        return false;
    switch (abilityData.targetType) {
    case AbilityTargetType::all: return true;
    case AbilityTargetType::unit: return unitData->strId == abilityData.targetValue;
    case AbilityTargetType::unitClass: return ParseEnum<ClassType>(abilityData.targetValue) == unitData->classType;
    // The unit matches when at least one ability member listed for its strId carries the target
    // value in value2.
    case AbilityTargetType::skillParam:
        return std::ranges::count(DM::Instance->abilityData.GetAllAbilityMemberData(unitData->strId),
                                  abilityData.targetValue, &AbilityMemberData::value2) > 0;
    case AbilityTargetType::notAwaken: return !isAwake;
    // Dead heroes take part in the comparison. On a tie std::ranges::min returns the first, so
    // levels 3, 1, 1 pick the second hero alone.
    case AbilityTargetType::lowestLevel: {
        const std::vector<UnitPtr> heroes = Require(battle->unitManager).GetAllyUnitIncludeDead();
        return !heroes.empty() && std::ranges::min(heroes, {}, &Unit::GetAbilityLevel).get() == this;
    }
    // The leader is whoever stands first in allyUnitList, so the answer changes with the order of
    // that list.
    case AbilityTargetType::leader: {
        const std::vector<UnitPtr>& allies = Require(battle->unitManager).allyUnitList;
        return !allies.empty() && allies.front().get() == this;
    }
    }
    return false;
}

void Unit::RenewAbilityDataList(const AbilityList& abilityDataList) {
    AbilityList fresh;
    std::ranges::copy_if(abilityDataList, std::back_inserter(fresh),
                         [this](const AbilityData* ability) { return IsAvailableAbilityTarget(*ability); });
    // The entries are pointers, so this compares identity and order. The same abilities in another
    // order also cause a rebuild.
    if (fresh != allAbilityDataList) {
        // GetBestUseableSkill picks nothing on the first auto-battle call that finds this flag
        // set, and clears it.
        renewAbilitySafe = true;
        // Has to be worked out before RemoveAllAbility, which empties the old list.
        const bool iconsChange = !ShowSameIcons(fresh, allAbilityDataList);
        RemoveAllAbility();
        for (const AbilityData* ability : fresh)
            AddBattleActionAbility(*ability);
        if (SceneUnitInfo* scene = Overlay(); scene && iconsChange)
            BattleScreens::ShowHPBar(*scene);
    }
    // Any hero at the top counts: the one that got there may have renewed before the tutorial could start.
    const int top = BattleConfigData::Instance().maxAbilityLevel;
    if (std::ranges::any_of(Require(battle->unitManager).allyUnitList,
                            [top](const UnitPtr& ally) { return ally->GetAbilityLevel() >= top; }))
        BattleTutorials::StartIfReady("1000050_levelMax_tutorial");
}

void Unit::AddBattleActionAbility(const AbilityData& abilityData) {
    allAbilityDataList.push_back(&abilityData);
    (abilityData.abilityType == AbilityType::unit ? unitAbilityDataList : commonAbilityDataList)
        .push_back(&abilityData);
    if (SceneUnitInfo* scene = Overlay(); scene && abilityData.showIcon)
        BattleScreens::AddAbilityIcon(*scene, abilityData);

    for (const AbilityMemberData* member : DM::Instance->abilityMemberData.GetMembers(abilityData.strId)) {
        if (member->abilityActionType != AbilityActionType::useBattleAction)
            continue;
        // The manager and abilityActions_ share this one object. Its address is the key by which
        // RemoveAllAbility finds the action again, so it must not be copied on the way.
        const auto action = std::make_shared<SkillNodeData_BattleAction>();
        action->battleActionType = member->battleActionType;
        action->overrideSkillValue = {member->value1, member->value2, member->value3, kAbilityDuration, false};
        battle->skillNodeManager->ReserveBattleSkillNode(this, this, nullptr, nullptr, action);
        abilityActions_.push_back(action);
    }
}

void Unit::RemoveAllAbility() {
    // The exchange empties abilityActions_ before the first removal, so the loop runs over its own
    // list whatever the removals do to the member.
    for (const auto& data : std::exchange(abilityActions_, {})) {
        // A started action refers to the same data object, so equal addresses mean that it is
        // already in buff and must leave through RemoveBuff. Otherwise its node is taken out of
        // the manager's reservations.
        const auto started = std::ranges::find(buff, data.get(), [](const auto& action) { return &action->nodeData; });
        if (started != buff.end())
            RemoveBuff(**started);
        else
            battle->skillNodeManager->RemoveReseverdSkillNode(data.get());
    }
    if (SceneUnitInfo* scene = Overlay())
        BattleScreens::ClearAbilityIcons(*scene);
    allAbilityDataList.clear();
    unitAbilityDataList.clear();
    commonAbilityDataList.clear();
}

// Looks at unitAbilityDataList only, so abilities that AddBattleActionAbility filed as common do
// not count.
int Unit::GetAbilityCount(std::string_view abilityName) const {
    return CountAbilities(unitAbilityDataList, abilityName);
}

} // namespace velmora
