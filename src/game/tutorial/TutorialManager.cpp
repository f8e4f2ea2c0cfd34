/*
 * Runs one tutorial at a time as a queue of steps. While none is current, Update looks for one
 * that may start; otherwise it advances the queue and drops the current row once the queue returns
 * true. A start sets the row, empties the queue and calls the builder, which merely lines up steps
 * whose conditions and actions run in later updates. Completion is marked in the progress record
 * apart from closing the tutorial, so that steps can go on after it is stored.
 */
#include "game/tutorial/TutorialManager.h"

#include "game/data/DM.h"
#include "game/data/GameConfigData.h"
#include "game/data/TutorialTables.h"
#include "game/record/UserData.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SingleInstance.h"
#include "game/tutorial/TutorialSteps.h"
#include "game/tutorial/ui_tutorial_mini_dialog.h"
#include "game/ui/dialogs/ui_confirm_reward.h"

namespace velmora {

using namespace TutorialSteps;

namespace {

bool AreTutorialsOn() {
    return GameConfigData::Instance().isTutorialOn;
}

// Compares by order, so a state above Cleared counts as well.
bool IsCleared(const TutorialData& tutorial) {
    return Progress().GetTutorialProgressType(tutorial.strId) >= TutorialProgressType::Cleared;
}

} // namespace

TutorialManager::TutorialManager()
    : tutorialActions{
          {"0010_battle_control", &TutorialManager::BattleControl},
          {"0020_battle_control_2", &TutorialManager::BattleControl_2},
          {"0021_pickup_tutorial", &TutorialManager::PickupTutorial},
          {"0022_position_tutorial", &TutorialManager::PositionTutorial},
          {"0030_battle_control_3", &TutorialManager::BattleControl_3},
          {"0040_battle_control_4", &TutorialManager::BattleControl_4},
          {"1000000_clear_reward_tutorial", &TutorialManager::ClearRewardTutorial},
          {"1000010_levelup_tutorial", &TutorialManager::LevelupTutorial},
          {"1000020_equip_tutorial", &TutorialManager::EquipTutorial},
          {"1000030_outfield_tutorial", &TutorialManager::OutfieldTutorial},
          {"1000040_patrol_tutorial", &TutorialManager::PatrolTutorial},
          {"1000050_levelMax_tutorial", &TutorialManager::LevelMaxTutorial},
      } {
    ClaimInstance(*this);
    // The flag is read through a function, so a change in the config reaches a queue that already
    // exists.
    actionQ->debugOn = [] { return GameConfigData::Instance().debugTutorial; };
}

void TutorialManager::Update(float deltaTime) {
    // The queue gets no time while one of these holds, so a running wait stands still under a
    // sudden popup.
    if (!AreTutorialsOn() || !UserData::MyUserData || UIManager::Instance->IsOpenSuddenPopup())
        return;
    if (!currentTutorialData)
        CheckAndExecuteNextTutorial();
    else if (actionQ->Update(deltaTime))
        currentTutorialData = nullptr;
}

void TutorialManager::CheckAndExecuteNextTutorial() {
    const Handle<ui_base> top = UIManager::Instance->GetLatestUI();
    if (!top)
        return;
    // At most one starts: StartTutorial sets the current row, and the readiness check then refuses
    // the rows that follow.
    for (const TutorialData* next : Progress().GetNextTutorial())
        if (next->startUI == top->uiWindowInfo.uiName && CheckReadyToStartTutorial(*next))
            StartTutorial(*next);
}

bool TutorialManager::CheckReadyToStartTutorial(std::string_view tutorialId) const {
    const TutorialData* tutorial = DM::Instance->tutorialData[tutorialId];
    // An id without a row counts as not ready.
    return tutorial && CheckReadyToStartTutorial(*tutorial);
}

bool TutorialManager::CheckReadyToStartTutorial(const TutorialData& tutorial) const {
    return AreTutorialsOn() && Progress().CheckReadyToStartTutorial(tutorial) && !currentTutorialData &&
           !IsCleared(tutorial);
}

void TutorialManager::StartTutorial(std::string_view tutorialId) {
    if (const TutorialData* tutorial = DM::Instance->tutorialData[tutorialId])
        StartTutorial(*tutorial);
}

void TutorialManager::StartTutorial(const TutorialData& tutorial) {
    const auto builder = tutorialActions.find(tutorial.strId);
    // The builder is looked up before anything changes, so a failed start leaves the current row
    // and the queue as they were.
    if (builder == tutorialActions.end())
        Fail("The tutorial {} has no steps", tutorial.strId);
    // Only a pointer is kept, so the row must outlive the tutorial.
    currentTutorialData = &tutorial;
    actionQ->Clear();
    actionQ->SetBreakUpdateIfOnUpdate();
    std::invoke(builder->second, this);
    UIManager::Instance->RefreshByTutorial(false, false);
}

void TutorialManager::CurrentTutorialCompleted(bool closeTutorial) {
    // Saves only if the record changed; a completion that was marked earlier is not saved again
    // here.
    if (MarkCleared())
        UserData::MyUserData->SaveUserData();
    if (closeTutorial)
        currentTutorialData = nullptr;
}

bool TutorialManager::MarkCleared() const {
    if (!currentTutorialData || IsCleared(*currentTutorialData))
        return false;
    Progress().SetTutorialProgress(currentTutorialData->category, currentTutorialData->strId,
                                   TutorialProgressType::Cleared);
    return true;
}

void TutorialManager::AbortTutorial() {
    actionQ->Clear();
    CloseTutorialDialog();
    // Clearing the queue also drops the step that would have released the input, so it is released
    // here.
    Unlock();
    currentTutorialData = nullptr;
}

void TutorialManager::CloseTutorialDialog() {
    ui_tutorial_mini_dialog::CloseUI();
}

bool TutorialManager::AbleToOpenSuddenPopup() const {
    // Update stops under a sudden popup, so one is refused while a tutorial still has steps to
    // play.
    return !AreTutorialsOn() || !currentTutorialData || actionQ->GetCount() == 0;
}

void TutorialManager::SendTutorialEvent(std::string_view msg) const {
    // The name needs the current row, so events must be sent before the tutorial is closed. Id 10
    // with "01" gives "tutorial_0000010_01".
    if (currentTutorialData)
        AnalyticsManager::LogEvent(fmt::format("tutorial_{:07}_{}", currentTutorialData->id, msg), true);
}

void TutorialManager::AddActionQ_TutorialMiniDialog(std::string dialogKey, bool buttonOn, bool waitClose,
                                                    Highlight highlightAction) {
    // The step runs after this method has returned, so it captures copies. The highlight comes
    // last, when the text is already set.
    When(AtOnce, [=] {
        ui_tutorial_mini_dialog& dialog = *UIManager::Open<ui_tutorial_mini_dialog>();
        dialog.SetTutorialMiniDialog(dialogKey);
        if (!buttonOn)
            dialog.DisableCloseButton();
        if (highlightAction)
            highlightAction(dialog);
    });
    if (waitClose)
        When(IsClosed<ui_tutorial_mini_dialog>);
}

void TutorialManager::AddActionQ_AddWaitTime(float time) {
    actionQ->Add(
        "wait", time, 0, [](float) { return true; }, CustomActionQueue::NextActionType::DoNextActionImmediately);
}

void TutorialManager::AddActionQ_UnlockInput() {
    When(AtOnce, Unlock);
}

void TutorialManager::AddActionQ_WaitForGetReward() {
    // Unlock is repeated at each check until the reward window opens, so a lock set in the
    // meantime does not last.
    When([] {
        Unlock();
        return IsOpen<ui_confirm_reward>();
    });
    When(IsClosed<ui_confirm_reward>);
}

// The condition may be asked many times and the action runs once, when it first holds. The event
// goes out after the action, so a step whose action closes the tutorial must not carry one:
// SendTutorialEvent would find no current row and send nothing.
void TutorialManager::When(Condition condition, Action action, std::string event) {
    actionQ->AddSimple(event, [=, this](float) {
        if (!condition())
            return false;
        if (action)
            action();
        if (!event.empty())
            SendTutorialEvent(event);
        return true;
    });
}

void TutorialManager::Say(std::string dialogKey, Highlight highlight) {
    AddActionQ_TutorialMiniDialog(std::move(dialogKey), true, true, std::move(highlight));
}

void TutorialManager::CompleteWhen(Condition condition) {
    When(std::move(condition), [this] { Complete(); });
}

void TutorialManager::CompleteUnless(Condition canGoOn) {
    // Asked when the queue reaches this step, not when the tutorial is built. If the player cannot
    // go on, the steps behind it are dropped.
    When(AtOnce, [=, this] {
        if (canGoOn())
            return;
        Complete();
        actionQ->Clear();
    });
}

// The event goes first because closing clears the row it is named after. With no current row
// Update no longer advances the queue, so nothing should be lined up behind this.
void TutorialManager::Complete() {
    SendTutorialEvent("Clear");
    CurrentTutorialCompleted(true);
    Unlock();
}

// The row stays current, so later steps run and can still report events. Input is released here,
// and a later step that needs a lock has to set it again.
void TutorialManager::CompleteMidway(std::string_view event) {
    SendTutorialEvent(event);
    CurrentTutorialCompleted(false);
    Unlock();
}

} // namespace velmora
