/*
 * Passes the tutorial requests of battle and lobby on to the one TutorialManager. Without a
 * manager, a start answers false, an abort does nothing and sudden popups may open.
 */
#include "game/battle/BattleTutorials.h"
#include "game/data/TutorialTables.h"
#include "game/screens/lobby/LobbyTutorials.h"
#include "game/tutorial/TutorialManager.h"

// What the battle and the lobby ask of the runner. Both also work without one.

namespace velmora {

void BattleTutorials::StartIfReady(const std::string& tutorialId) {
    LobbyTutorials::StartIfReady(tutorialId);
}

void BattleTutorials::AbortIfRunning(const std::string& tutorialId) {
    const Handle<TutorialManager> runner = TutorialManager::Instance;
    // Another tutorial that happens to be running is left alone.
    if (runner && runner->currentTutorialData && runner->currentTutorialData->strId == tutorialId)
        runner->AbortTutorial();
}

bool LobbyTutorials::StartIfReady(const std::string& tutorialId) {
    const Handle<TutorialManager> runner = TutorialManager::Instance;
    // The check must come first: StartTutorial does not ask, and would empty the queue of a
    // running tutorial.
    if (!runner || !runner->CheckReadyToStartTutorial(tutorialId))
        return false;
    runner->StartTutorial(tutorialId);
    return true;
}

bool LobbyTutorials::AbleToOpenSuddenPopup() {
    return !TutorialManager::Instance || TutorialManager::Instance->AbleToOpenSuddenPopup();
}

} // namespace velmora
