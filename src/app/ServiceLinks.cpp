/*
 * Forwards service calls to the battle, window and tutorial managers, so that callers need only
 * the ServiceLinks header. A manager may not exist when a call comes, so the calls made through an
 * instance check it first. Without it, actions do nothing and queries return a neutral value: a
 * time scale of 1 or no camera.
 */
#include "game/services/ServiceLinks.h"

#include "game/battle/Battle.h"
#include "game/battle/BattleManager.h"
#include "game/battle/skill/BattleSkillNodeManager.h"
#include "game/battle/skill/VLFileManager.h"
#include "game/screens/lobby/UIMainBattleBreak.h"
#include "game/screens/lobby/ui_patrol_popup.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace velmora {

void ServiceLinks::UpdateBattles(float deltaTime, float unscaledDeltaTime) {
    if (BattleManager::Instance)
        BattleManager::Instance->Update(deltaTime, unscaledDeltaTime);
}

void ServiceLinks::DestroyBattles() {
    if (BattleManager::Instance)
        BattleManager::Instance->Destroy();
}

float ServiceLinks::BattleTimeScale() {
    // The empty check must precede `front()`, which is undefined on an empty list. Only the first
    // battle sets the scale, even when the list holds several.
    if (!BattleManager::Instance || BattleManager::Instance->battleList.empty())
        return 1;
    const Battle& first = *BattleManager::Instance->battleList.front();
    return first.skillNodeManager ? first.skillNodeManager->GetSkillTimeScale() : 1;
}

std::shared_ptr<SkillSaveData> ServiceLinks::LoadSkillSaveData(const std::string& skillSetName,
                                                               const std::string& skillName) {
    return VLFileManager::LoadSkillSaveData(skillSetName, skillName);
}

void ServiceLinks::LockWindows(bool locked, ObjectHandle exceptObject, const std::string& exceptUIName) {
    if (UIManager::Instance)
        UIManager::Instance->InputLock(locked, exceptObject, exceptUIName);
}

void ServiceLinks::OpenSuddenPopup() {
    if (UIManager::Instance)
        UIManager::Instance->OpenSuddenPopup();
}

Handle<Camera> ServiceLinks::WindowModelCamera() {
    return UIManager::Instance ? UIManager::Instance->GetUICamera(UIParentCanvasType::Camera0) : nullptr;
}

// Either window may be absent; each is looked up and refreshed on its own.
void ServiceLinks::RefreshTimerWindows() {
    if (const Handle<ui_patrol_popup> patrol = UIManager::Latest<ui_patrol_popup>())
        patrol->Refresh();
    if (const Handle<ui_main> lobby = UIManager::Latest<ui_main>())
        lobby->battle->Refresh();
}

void ServiceLinks::UpdateTutorial(float unscaledDeltaTime) {
    if (TutorialManager::Instance)
        TutorialManager::Instance->Update(unscaledDeltaTime);
}

} // namespace velmora
