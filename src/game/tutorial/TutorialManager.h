#pragma once

#include "game/utility/CustomActionQueue.h"
#include "game/utility/Prelude.h"

#include <map>

namespace velmora {

struct TutorialData;
class ui_tutorial_mini_dialog;

/// Plays the scripted tutorials, one at a time. A tutorial is a row of the tutorial table and a builder that fills the
/// action queue with its steps; a step waits for something to happen on the screen and then acts once. Only its
/// completion is stored, so a tutorial that is cut off starts again from its first step.
class TutorialManager : public Handled {
public:
    using Highlight = std::function<void(ui_tutorial_mini_dialog&)>;

    static inline Handle<TutorialManager> Instance;

    CustomActionQueue actionQTutorial{""};
    CustomActionQueue* const actionQ = &actionQTutorial;
    /// The builders, by tutorial id.
    const std::map<std::string, void (TutorialManager::*)(), std::less<>> tutorialActions;
    /// Null while no tutorial runs.
    const TutorialData* currentTutorialData = nullptr;

    TutorialManager();

    /// Takes unscaled time, since most of what is said in battle is said during a pause.
    void Update(float deltaTime);
    /// Starts the first tutorial that is next in its category and whose start window is on top.
    void CheckAndExecuteNextTutorial();

    bool CheckReadyToStartTutorial(std::string_view tutorialId) const;
    bool CheckReadyToStartTutorial(const TutorialData& tutorial) const;
    /// Whether it is ready is for the caller to ask. Throws for a row without a builder.
    void StartTutorial(std::string_view tutorialId);
    void StartTutorial(const TutorialData& tutorial);
    /// Stores the completion. Without `closeTutorial` the remaining steps still run.
    void CurrentTutorialCompleted(bool closeTutorial);
    /// Leaves the progress as it was.
    void AbortTutorial();
    static void CloseTutorialDialog();
    bool AbleToOpenSuddenPopup() const;
    void SendTutorialEvent(std::string_view msg) const;

    void AddActionQ_TutorialMiniDialog(std::string dialogKey, bool buttonOn, bool waitClose, Highlight highlightAction);
    void AddActionQ_AddWaitTime(float time);
    void AddActionQ_UnlockInput();
    /// Waits for a reward window to come and go, with the input unlocked.
    void AddActionQ_WaitForGetReward();

private:
    using Condition = std::function<bool()>;

    /// Adds a step that waits for the condition, acts, and reports `event` unless that is empty.
    void When(Condition condition, Action action = {}, std::string event = {});
    void Say(std::string dialogKey, Highlight highlight = {});
    void CompleteWhen(Condition condition);
    /// Ends the tutorial here, as completed, if the player could not do what comes next.
    void CompleteUnless(Condition canGoOn);
    void Complete();
    /// Stores the completion as soon as what matters is done, and goes on guiding.
    void CompleteMidway(std::string_view event);
    /// In memory only; false when the record had it already.
    bool MarkCleared() const;

    // TutorialManager_Battle.cpp
    void BattleControl();
    void BattleControl_2();
    void BattleControl_3();
    void BattleControl_4();
    void LevelMaxTutorial();
    void PauseToSay(std::string dialogKey, std::string pauseEvent, std::string resumeEvent);
    /// Completes when the result shows, whether the battle was won or lost.
    void CompleteWithBattle();

    // TutorialManager_Heroes.cpp
    void PickupTutorial();
    void PositionTutorial();
    void LevelupTutorial();
    void EquipTutorial();
    void LeadToHeroTab(const std::string& dialogPrefix);
    void LeadToFirstHero(const std::string& dialogPrefix);

    // TutorialManager_Lobby.cpp
    void ClearRewardTutorial();
    void OutfieldTutorial();
    void PatrolTutorial();
};

} // namespace velmora
