/*
 * Sets up and tears down the registry of a battle's units and runs the frame's passes over them.
 * The passes walk raw-pointer arrays that RefreshUnits rebuilds from the owning lists, so they see
 * the units as of the last order pass, while GetUnitList reads the lists themselves. Units whose
 * death still plays get time, directings and reserved skill ends, but no Update, choices, triggers
 * or animation pass. Init must apply the queued creations before it computes stats, since the
 * arrays are empty until then.
 */
#include "game/battle/unit/UnitManager.h"

#include "game/battle/StageWaveInstance.h"
#include "game/battle/log/BL.h"
#include "game/battle/movement/SpatialHashGrid.h"
#include "game/battle/unit/Unit.h"
#include "game/data/UnitTables.h"

namespace velmora {
namespace {

void AppendOfTeam(std::vector<UnitPtr>& to, const std::vector<UnitPtr>& from, TeamType team) {
    std::ranges::copy_if(from, std::back_inserter(to), [team](const UnitPtr& unit) { return unit->teamType == team; });
}

void StartPassiveDirectings(const std::vector<Unit*>& team) {
    for (Unit* unit : team)
        unit->StartPassiveDirecting();
}

void UpdateBothDirectings(Unit& unit) {
    unit.UpdateDirecting();
    unit.UpdatePassiveDirecting();
}

} // namespace

UnitManager::UnitManager(Battle& battle) : battle_(battle) {}

// After Destroy the three lists are empty and nothing is left to release here; without it, this
// loop still releases the links.
UnitManager::~UnitManager() {
    for (const std::vector<UnitPtr>* list : {&allUnitList, &dyingUnits, &deadList})
        for (const UnitPtr& unit : *list)
            unit->ReleaseLinks();
}

void UnitManager::Init() {
    ReserveToCreateUnits(TeamType::player, battle_.battleInfo.allyUnits);
    // Applies the creations just queued; without this pass the arrays would be empty and the next
    // steps would reach no hero.
    UpdateReservedOrder();
    // Only now does each hero know all the team mates whose passives count for it.
    RecalculateAllStatus();
    ResetAllHp();
    StartAllyPassiveDirecting();
    SetEnemyWaveData(battle_.battleInfo.stageWaveDataList);
    // Repeated because the passive directings and the wave setup have run since the first round.
    RecalculateAllStatus();
    ResetAllHp();
}

void UnitManager::Destroy() {
    for (std::vector<UnitPtr>* list : {&allUnitList, &dyingUnits, &deadList}) {
        // The list is emptied before its units are torn down, so a call that reaches the registry
        // meanwhile does not disturb this walk.
        for (const UnitPtr& unit : std::exchange(*list, {})) {
            Guarded([&] { unit->DestroyObject(); });
            unit->ReleaseLinks();
        }
    }
    allUnitDic.clear();
    allyUnitList.clear();
    enemyUnitList.clear();
    npcUnitList.clear();
    // With the lists empty, this clears the raw-pointer arrays, which would otherwise point at
    // released units.
    RefreshUnits();
    ReturnBattleObjects();
    reservedOrderList_.clear();
    skillEditorUnit = nullptr;
}

void UnitManager::ReturnBattleObjects() {
    try {
        for (; !battleObjectList.empty(); battleObjectList.erase(battleObjectList.begin()))
            DestroyBattleObject(*battleObjectList.front());
    } catch (const std::exception& error) {
        // The rest may share whatever broke; they are dropped rather than tried one by one.
        Log::Error(error.what());
        battleObjectList.clear();
    }
}

std::vector<UnitPtr> UnitManager::GetUnitList(int filter) const {
    // AllyOne counts only when it is the whole filter. With no allies it falls through, matches no
    // source below and yields an empty list.
    if (filter == AllyOne && !allyUnitList.empty())
        return {
            std::ranges::min(allyUnitList, {}, [](const UnitPtr& ally) { return ally->battleUnitInfo.positionIndex; })};

    const std::tuple<UnitFilter, const std::vector<UnitPtr>&, TeamType> sources[] = {
        {Ally, allyUnitList, TeamType::player},   {Enemy, enemyUnitList, TeamType::enemy},
        {Npc, npcUnitList, TeamType::npc},        {AllyDead, deadList, TeamType::player},
        {EnemyDead, deadList, TeamType::enemy},   {AllyDying, dyingUnits, TeamType::player},
        {EnemyDying, dyingUnits, TeamType::enemy}};
    std::vector<UnitPtr> units;
    // Results come in table order: Ally | AllyDead (1 + 8 = 9) gives the registered allies first,
    // then the dead ones. A dead or dying npc matches no flag.
    for (const auto& [flag, list, team] : sources)
        if (filter & flag)
            AppendOfTeam(units, list, team);
    if ((filter & Leader) && battle_.leader)
        units.push_back(battle_.leader);
    return units;
}

std::vector<UnitPtr> UnitManager::GetAllyUnitIncludeDead() const {
    std::vector<UnitPtr> heroes = GetUnitList(Ally | AllyDead);
    std::erase_if(heroes, [](const UnitPtr& unit) { return unit->unitData->unitBattleType != UnitBattleType::normal; });
    return heroes;
}

bool UnitManager::ExistAliveTeam(TeamType team) const {
    // A unit whose kill is still queued counts here until the next order pass.
    return std::ranges::any_of(
        allUnitArray, [team](const Unit* unit) { return unit->teamType == team && unit->unitData->isTargetable; });
}

bool UnitManager::ExistBoss() const {
    return std::ranges::any_of(allUnitArray, &Unit::isBoss);
}

bool UnitManager::ExistUsingSkillUnit() const {
    return std::ranges::any_of(allUnitArray, [](const Unit* unit) { return unit->usingSkill || unit->usingDirecting; });
}

void UnitManager::SetDeltaTime(float baseDeltaTime, float baseUnscaledDeltaTime) {
    deltaTime_ = baseDeltaTime;
    ForEachUnit<Unit::DeltaTimeReads>(unitsById,
                                      [&](Unit& unit) { unit.SetDeltaTime(baseDeltaTime, baseUnscaledDeltaTime); });
    // Dying units are no longer in unitsById, but their directings still need the time step.
    for (const UnitPtr& unit : dyingUnits)
        unit->SetDeltaTime(baseDeltaTime, baseUnscaledDeltaTime);
}

void UnitManager::Update() {
    ForEachUnit(unitsById, [](Unit& unit) {
        unit.Update();
        unit.UpdatePassiveDirecting();
    });
    for (const UnitPtr& unit : dyingUnits)
        UpdateBothDirectings(*unit);
    // Units may have moved, so the grid is dropped instead of answering with old places.
    spatialHashGrid.reset();
}

void UnitManager::UpdateBattleDirectingOnly() {
    for (Unit* unit : unitsById)
        UpdateBothDirectings(*unit);
    for (const UnitPtr& unit : dyingUnits)
        UpdateBothDirectings(*unit);
}

void UnitManager::UpdateUseSkillTargetAndUse() {
    ForEachUnit<Unit::ChoiceReads>(unitsById, [](Unit& unit) { unit.UpdateUseSkillTargetAndUse(); });
}

void UnitManager::UpdateTriggers() {
    ForEachUnit<Unit::TriggerReads>(unitsById, [](Unit& unit) { unit.UpdateTriggers(); });
}

void UnitManager::UpdateEndSkill() {
    ForEachUnit<Unit::EndSkillReads>(unitsById, [](Unit& unit) { unit.UpdateReservedEndSkill(); });
    for (const UnitPtr& unit : dyingUnits)
        unit->UpdateReservedEndSkill();
}

void UnitManager::UpdateInteraction() {
    // Only heroes are ever sent to an interactable.
    for (Unit* unit : alliesById)
        unit->UpdateInteraction();
}

void UnitManager::UpdateAni() {
    ForEachUnit<Unit::AnimationReads>(unitsById, [](Unit& unit) { unit.UpdateAnimation(); });
}

void UnitManager::RecalculateAllStatus() {
    for (Unit* unit : allUnitArray)
        unit->unitStatus->RecalculateAll();
}

void UnitManager::ResetAllHp() {
    for (Unit* unit : allUnitArray)
        unit->unitStatus->ResetHpToMax();
}

void UnitManager::StartAllyPassiveDirecting() {
    StartPassiveDirectings(allyUnitArray);
}

void UnitManager::StartEnemyPassiveDirecting() {
    StartPassiveDirectings(enemyUnitArray);
}

void UnitManager::EaseOffUnitCollision(std::span<Unit* const> easeOffUnits, bool renewPath,
                                       const std::function<void()>& meanwhile) {
    constexpr float kJump = 100;
    constexpr float kSmallestLoggedMove = 0.02f;

    // Runs even when renewPath is false. Bodies and steps are read below by the index of
    // allUnitArray, so that array must not change before the loop ends.
    easeOff_.Run(allUnitArray, easeOffUnits, meanwhile);
    for (Unit* unit : allUnitArray)
        unit->isCarried = false;
    for (size_t i = 0; renewPath && i < allUnitArray.size(); ++i) {
        if (!easeOff_.bodies[i].isMoving)
            continue;
        Unit& unit = *allUnitArray[i];
        const float moved = SqrLength(easeOff_.steps[i]);
        // Squared lengths spare the root. A step of 120 gives 14400, above 10000, and renews the
        // move target without a log entry; a step of 0.5 is logged; one of 0.01 does neither.
        if (moved > kJump * kJump)
            unit.pathFindInfo.RefreshMoveTarget();
        else if (moved > kSmallestLoggedMove * kSmallestLoggedMove)
            battle_.bl->OnPositionChange(unit, easeOff_.bodies[i].position + easeOff_.steps[i]);
    }
}

void UnitManager::MakeSpatialHashGrid() {
    spatialHashGrid = std::make_unique<SpatialHashGrid>(EaseOffJobSystem::kCellSize);
    for (Unit* unit : allUnitArray)
        spatialHashGrid->Add(*unit);
}

} // namespace velmora
