/*
 * Takes a unit from alive through dying to dead, and back. SetDying strips its effects and
 * reserves the kill with the unit manager, Kill stops it and starts the die directing, and SetDead
 * hides or gives back the body. IsEndDieDirecting tells when that directing is over. Resurrection
 * reverses this and makes a new body if the old one was given up.
 */
#include "game/battle/unit/Unit.h"

#include "game/battle/BattleScreens.h"
#include "game/battle/log/BL.h"
#include "game/battle/movement/PathFindManager.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/UnitTables.h"
#include "game/services/ResourceManager.h"

namespace velmora {

bool Unit::CanDie() const {
    return !unitTypeData->dontDie && !unitTypeData->onlyDieByTime;
}

// Clears pending requests so that none of them carries over into death or a later revival.
void Unit::InitForDead() {
    reservedToEndSkill = reservedToEndSkill_controlAdventureMove = false;
    reservedToEndDirecting = reservedToEndPassiveDirecting = false;
    targetUnitBase = nullptr;
    reservedTouseSkillForEditorSaveData.reset();
    reservedToUseSkill = false;
    reservedToUseSkillIndex = 0;
}

void Unit::SetDying() {
    if (!IsAlive() || !CanDie())
        return;
    unitStatus->skillEnergy = 0;
    unitState = UnitState::dying;
    RemoveAllAbility();
    RemoveAllBuffDebuff();
    RemoveAllChangeState();
    // The unit is only reserved here, and the state stays dying until SetDead.
    battle->unitManager->ReserveToKillUnit(*this);
    battle->bl->OnDying(*this);

    // Children marked dieWithParent follow, and through the same call their own children do too.
    for (const UnitPtr& other : battle->unitManager->allUnitList)
        if (other->dieWithParent && other->parentUnitBase == this)
            other->SetDying();
    if (parentUnitBase)
        parentUnitBase->OnChildDead();
}

void Unit::OnChildDead() {
    unitStatus->RecalculateAll();
}

void Unit::Kill() {
    unitState = UnitState::dying;
    // Must precede StartDieDirecting, which reserves the end of the skill in use; clearing
    // afterwards would lose that request.
    InitForDead();
    battle->StopMoving(*this);
    battle->skillNodeManager->UnitIsDead(*this);
    StartDieDirecting();
}

// A unit without a die directing counts as finished at once.
bool Unit::IsEndDieDirecting() const {
    return !usingDirecting || !usingDirecting->isInUse;
}

void Unit::SetDead() {
    if (!CanDie())
        return;
    unitState = UnitState::dead;
    usingDirecting.reset();
    pathFindInfo.moveTargetUnitBase.reset();
    HideObjectByKill();
    // SetDying has emptied these lists already; this catches actions added while the unit was
    // dying.
    RemoveAllBuffDebuff();
    RemoveAllChangeState();
    battle->bl->OnDead(*this);
    // A hero keeps its hidden body for a revival.
    if (!IsPlayerTeam())
        DestroyObject();
}

void Unit::KillBySkillEditor() {
    Init();
    battle->StopMoving(*this);
    battle->skillNodeManager->UnitIsDead(*this);
    DestroyObject();
    ReleaseLinks();
}

void Unit::HideObjectByKill() {
    if (SceneObject* body = Body())
        body->SetActive(false);
    if (SceneUnitInfo* scene = Overlay())
        BattleScreens::HideOverlay(*scene);
}

void Unit::ShowObject() {
    if (SceneObject* body = Body())
        body->SetActive(true);
}

void Unit::DestroyObject() {
    if (!sceneInfo)
        return;
    HideObjectByKill();
    // The position is read before TakeScene clears the body. Resurrection places a new body there.
    lastDeadPos_ = Postion();
    const std::shared_ptr<SceneUnitInfo> scene = TakeScene();
    scene->Destroy();
    ResourceManager::Instance->ReturnUnitObj(battle->Type(), unitData->strId, scene->obj);
}

// Goes straight to dead without dying, log entries or directing, and destroys the object instead
// of returning it to the ResourceManager.
void Unit::Vanish() {
    unitState = UnitState::dead;
    // The node manager is used only while the battle is still running.
    if (!IsOver(battle))
        battle->skillNodeManager->UnitIsDead(*this);
    lastDeadPos_ = Postion();
    if (const std::shared_ptr<SceneUnitInfo> scene = TakeScene()) {
        scene->Destroy();
        Destroy(scene->obj);
    }
}

void Unit::SetScene(ObjectHandle body) {
    sceneInfo = std::make_shared<SceneUnitInfo>(body, *this);
    body_ = body;
}

// Clears body_ and sceneInfo together, as SetScene fills them together. The caller gets the scene
// and must dispose of its object.
std::shared_ptr<SceneUnitInfo> Unit::TakeScene() {
    body_ = {};
    return std::exchange(sceneInfo, nullptr);
}

// Drops the references without ending skills or removing actions one by one. The unit's own
// battleSkill list stays.
void Unit::ReleaseLinks() {
    pathFindInfo.moveTargetUnitBase.reset();
    controlBattleTeamPosUnit.reset();
    usingSkill = usingDirecting = usingPassiveDirecting = nullptr;
    usedSkill.clear();
    reserveToEndSkillList.clear();
    buff.clear();
    unlockedBuffs_.clear();
    changeState.clear();
    battleSkillNodeList_.clear();
}

void Unit::Resurrection(float hpPercent) {
    // A hero that died through SetDead still has its hidden body; a new one is needed only after
    // the scene was taken.
    if (!sceneInfo) {
        const ObjectHandle body =
            ResourceManager::Instance->CreateUnitObject(battle->Type(), instanceId, unitData->strId);
        SetScene(body);
        body->SetPosition(lastDeadPos_);
        if (isUseUI)
            sceneInfo->SetUI();
    }
    unitStatus->skillEnergy = 0;
    // The value is a fraction: 0.5 with a maxHp of 200 gives 100.
    unitStatus->hp = unitStatus->maxHp * hpPercent;
    unitState = UnitState::alive;

    for (const SkillPtr& skill : battleSkill) {
        skill->EndSkill(true);
        skill->ResetCooldownTime();
    }
    // Only reserves the end of directings still running; UpdateReservedEndSkill carries it out.
    ReserveToEndDirecting();
    ReserveToEndPassiveDirecting();

    // The control unit's position wins over the place of death.
    if (controlBattleTeamPosUnit)
        sceneInfo->obj->SetPosition(controlBattleTeamPosUnit->Postion());
    // Runs after the state and position are set, so paths are found with the unit alive and in its
    // final place.
    battle->pathFindManager->FindPathAll();
    ShowObject();
    InitAnimation();
}

} // namespace velmora
