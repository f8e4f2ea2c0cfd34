#include "game/screens/lobby/LobbyTutorials.h"

namespace velmora {

// PENDING: ask the TutorialManager.
bool LobbyTutorials::StartIfReady(const std::string&) {
    return false;
}

bool LobbyTutorials::AbleToOpenSuddenPopup() {
    return true;
}

} // namespace velmora
