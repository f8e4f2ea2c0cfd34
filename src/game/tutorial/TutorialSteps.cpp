/*
 * Sets and clears the input lock and the paw together for the tutorial steps: LockTo turns both on
 * and Unlock turns both off, so a lock lasts until a later step releases it.
 */
#include "game/tutorial/TutorialSteps.h"

#include "game/record/UserData.h"
#include "game/screens/lobby/UIMainBattleBreak.h"
#include "game/services/InputManager.h"
#include "game/services/TouchFeedback.h"
#include "game/ui/widgets/UpgradeButton3.h"

namespace velmora {

// The control must be a live handle, as its object is read before anything is locked.
void TutorialSteps::LockTo(Handle<Component> control, ObjectHandle pointedAt) {
    InputManager::InputLock(InputLockType::ExceptUI, control->Object());
    TouchFeedback::Instance->ShowPawAlarmOnUIObject(TouchFeedback::PawAlarmType::Circle,
                                                    pointedAt ? pointedAt : control->Object(), true);
}

void TutorialSteps::Unlock() {
    InputManager::InputLock(InputLockType::None);
    TouchFeedback::Instance->HidePawAlarm();
}

void TutorialSteps::SelectBattleTab() {
    The<ui_main>().tabs.SelectTab("battle");
}

void TutorialSteps::LockToBattleButton() {
    SelectBattleTab();
    LockTo(The<ui_main>().battle->code_upbtn_battle->button);
}

Packet_GameProgress& TutorialSteps::Progress() {
    return UserData::MyUserData->user.gameProgress;
}

} // namespace velmora
