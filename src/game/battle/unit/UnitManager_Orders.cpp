/*
 * Queues creations, kills and revivals and applies them in one pass. The Reserve methods only
 * append to reservedOrderList_; UpdateReservedOrder takes the queue, applies the orders in the
 * sequence they were made, rebuilds the arrays and then moves finished deaths on. A unit killed
 * with its death playing goes from the registered lists to dyingUnits and from there usually to
 * deadList, and a revival brings it back from either. AddUnit and KillUnit must keep allUnitDic,
 * allUnitList and the team list in step.
 */
#include "game/battle/unit/UnitManager.h"

#include "game/battle/BattleObject.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/interactable/BattleInteractable.h"
#include "game/battle/unit/Unit.h"
#include "game/services/ResourceManager.h"
#include "game/services/SoundManager.h"

namespace velmora {

void UnitManager::ReserveToCreateUnit(BattleUnitInfo unitInfo, TeamType team, Handle<Unit> parent, bool dieWithParent,
                                      ObjectHandle obj, UnitCallback onCreated) {
    // Copied out first: unitInfo is moved in the same call, and the order in which arguments are
    // evaluated is not fixed.
    PacketUnitPtr record = unitInfo.unitPacket;
    std::string strId = Require(record).strId;
    const Vec3 pos = unitInfo.pos;
    const float rotY = unitInfo.rotY;
    ReserveToCreateUnit(std::move(unitInfo), std::move(strId), std::move(record), pos, rotY, team, parent,
                        dieWithParent, obj, std::move(onCreated));
}

void UnitManager::ReserveToCreateUnit(BattleUnitInfo unitInfo, std::string unitStrId, PacketUnitPtr packetData,
                                      Vec3 pos, float rotY, TeamType team, Handle<Unit> parent, bool dieWithParent,
                                      ObjectHandle obj, UnitCallback onCreated) {
    reservedOrderList_.push_back({.reserveType = ReservedOrder::ReserveType::CreateUnit,
                                  .battleUnitInfo = std::move(unitInfo),
                                  .pos = pos,
                                  .rotY = rotY,
                                  .teamType = team,
                                  .unitStrId = std::move(unitStrId),
                                  .packetData = std::move(packetData),
                                  .parentUnitBase = parent,
                                  .dieWithParent = dieWithParent,
                                  .obj = obj,
                                  .onCreated = std::move(onCreated)});
}

void UnitManager::ReserveToCreateUnits(TeamType team, const std::vector<BattleUnitInfo>& unitInfos) {
    for (const BattleUnitInfo& info : unitInfos)
        ReserveToCreateUnit(info, team);
}

void UnitManager::ReserveToKillUnit(Unit& unit) {
    // CanDie is asked when the order is made, not when it is applied. A second kill order in the
    // same pass finds the unit unregistered, and KillUnit returns early.
    if (unit.CanDie())
        reservedOrderList_.push_back({ReservedOrder::ReserveType::KillUnit, unit.shared_from_this()});
}

void UnitManager::ReserveToKillUnitForSkillEditor(Unit& unit) {
    reservedOrderList_.push_back({ReservedOrder::ReserveType::KillUnitForSkillEditor, unit.shared_from_this()});
}

void UnitManager::ReserveToResurrectionUnit(Unit& unit, float hpPercent) {
    reservedOrderList_.push_back({ReservedOrder::ReserveType::ResurrectionUnit, unit.shared_from_this(), hpPercent});
}

void UnitManager::ReserveToKillBattleObject(std::shared_ptr<BattleObject> battleObject) {
    reservedOrderList_.push_back(
        {.reserveType = ReservedOrder::ReserveType::KillBattleObject, .battleObject = std::move(battleObject)});
}

void UnitManager::UpdateReservedOrder() {
    if (!reservedOrderList_.empty()) {
        // The orders also keep their units alive for as long as the old arrays point at them.
        const std::vector<ReservedOrder> orders = std::exchange(reservedOrderList_, {});
        // Taking the queue first lets Apply queue more orders without growing the vector being
        // walked. Until RefreshUnits the arrays still show the units of the previous pass.
        for (const ReservedOrder& order : orders)
            Guarded([&] { Apply(order); });
        RefreshUnits();
    }
    // Runs even without orders, because a death can finish in a frame that has none.
    BuryFinishedDeaths();
}

void UnitManager::Apply(const ReservedOrder& order) {
    switch (order.reserveType) {
    case ReservedOrder::ReserveType::CreateUnit: return CreateUnit(order);
    case ReservedOrder::ReserveType::KillUnit: return KillUnit(order.unit, true);
    case ReservedOrder::ReserveType::KillUnitForSkillEditor: return KillUnit(order.unit, false);
    case ReservedOrder::ReserveType::ResurrectionUnit: return ResurrectionUnit(order.unit, order.resurrectionHpPercent);
    case ReservedOrder::ReserveType::CreateBattleObject: return;
    case ReservedOrder::ReserveType::KillBattleObject: return KillBattleObject(order.battleObject);
    }
}

void UnitManager::CreateUnit(const ReservedOrder& order) {
    const std::string& strId = order.unitStrId;
    const PacketUnitPtr record =
        order.packetData ? order.packetData : std::make_shared<Packet_Unit>(strId, 1, StarType::s0);
    BattleUnitInfo info = order.battleUnitInfo;
    if (!info.unitPacket)
        info.unitPacket = record;
    // Ids are not reused, and a creation that fails later simply leaves a gap. Rising ids make
    // unitsById follow the order of creation.
    const int instanceId = instanceIdSeedForUnit_++;

    const ObjectHandle body =
        order.obj ? order.obj : ResourceManager::Instance->CreateUnitObject(battle_.Type(), strId);
    body->name = ResourceManager::GetUnitName(instanceId, strId);
    body->SetPosition(order.pos);
    body->SetRotation(Euler(0, order.rotY, 0));

    const auto unit = std::make_shared<Unit>(std::move(info), battle_, instanceId, order.teamType, order.parentUnitBase,
                                             order.dieWithParent, record, body, true);
    // A simulated fight measures units from full health, summons included.
    if (battle_.Type() == BattleType::simulator)
        unit->unitStatus->ResetHpToMax();
    SoundManager::Instance->LoadUnitVoice(strId, SoundManager::VoiceClipCategory::skill);
    // Registered only once fully built, so a throw above leaves no half-made entry. The callback
    // finds the unit in the lists, but not yet in the arrays.
    AddUnit(unit);
    if (order.onCreated)
        order.onCreated(*unit);
}

void UnitManager::KillUnit(const UnitPtr& unit, bool playsDeath) {
    // The end of a wave may order the kill of a monster that has just died by itself.
    if (allUnitDic.erase(unit->instanceId) == 0)
        return;
    std::erase(allUnitList, unit);
    std::erase(TeamList(unit->teamType), unit);
    // The editor's kill bypasses dyingUnits and deadList, so GetUnitList finds the unit under no
    // dead or dying flag.
    if (playsDeath) {
        dyingUnits.push_back(unit);
        unit->Kill();
    } else {
        unit->KillBySkillEditor();
    }
    // Comes last, when the unit has left allUnitDic, so it gets no notice of its own death.
    NotifyUnitDead(*unit);
}

void UnitManager::NotifyUnitDead(Unit& unit) {
    if (unit.interactTarget)
        unit.interactTarget->DetachInteractUnit(unit);
    battle_.OnUnitDead(unit);
    // The listeners may reserve kills or creations while the map is walked, since orders only
    // change it in a later pass.
    for (const auto& [id, other] : allUnitDic)
        other->OnNotifyUnitDead(unit);
}

void UnitManager::KillBattleObject(const std::shared_ptr<BattleObject>& battleObject) {
    battleObject->Kill();
    std::erase(battleObjectList, battleObject);
}

void UnitManager::DestroyBattleObject(BattleObject& battleObject) {
    battleObject.ReturnToPool();
}

void UnitManager::ResurrectionUnit(const UnitPtr& unit, float hpPercent) {
    // Skips a unit that is still registered, so a second revival order in one pass cannot list it
    // twice.
    if (unit->IsAlive() || allUnitDic.contains(unit->instanceId))
        return;
    std::erase(dyingUnits, unit);
    std::erase(deadList, unit);
    // The unit keeps its instanceId. If 2 of units 1, 2, 3 dies and returns, allUnitList reads 1,
    // 3, 2, while unitsById reads 1, 2, 3 again.
    AddUnit(unit);
    unit->Resurrection(hpPercent);
    battle_.OnResurrection(*unit);
}

void UnitManager::AddUnit(const UnitPtr& unit) {
    allUnitDic[unit->instanceId] = unit.get();
    allUnitList.push_back(unit);
    TeamList(unit->teamType).push_back(unit);
    if (unit->IsPlayerTeam())
        BattleScreens::RefreshUnitIcons(battle_);
}

std::vector<UnitPtr>& UnitManager::TeamList(TeamType team) {
    // Any team other than player and enemy shares the npc list.
    return team == TeamType::player ? allyUnitList : team == TeamType::enemy ? enemyUnitList : npcUnitList;
}

void UnitManager::RefreshUnits() {
    const auto refresh = [](std::vector<Unit*>& array, const std::vector<UnitPtr>& list) {
        array.resize(list.size());
        std::ranges::transform(list, array.begin(), &UnitPtr::get);
    };
    refresh(allUnitArray, allUnitList);
    refresh(allyUnitArray, allyUnitList);
    refresh(enemyUnitArray, enemyUnitList);
    refresh(npcUnitArray, npcUnitList);
    unitsById.resize(allUnitDic.size());
    // The map iterates by ascending key, so the copy is already sorted by instance id.
    std::ranges::copy(allUnitDic | std::views::values, unitsById.begin());
    // The heroes are few, the units many.
    alliesById = allyUnitArray;
    std::ranges::sort(alliesById, {}, &Unit::instanceId);
}

void UnitManager::BuryFinishedDeaths() {
    // The index moves on only past a unit that stays; after an erase the next one slides into
    // place i.
    for (size_t i = 0; i < dyingUnits.size();) {
        if (!dyingUnits[i]->IsEndDieDirecting()) {
            ++i;
            continue;
        }
        // This copy keeps the unit alive once the erase drops the list's own pointer.
        const UnitPtr unit = dyingUnits[i];
        dyingUnits.erase(dyingUnits.begin() + i);
        unit->SetDead();
        // The lobby's battle has no end, so it forgets its monsters.
        if (battle_.Type() == BattleType::lobby && !unit->IsPlayerTeam())
            unit->ReleaseLinks();
        else
            deadList.push_back(unit);
    }
}

} // namespace velmora
