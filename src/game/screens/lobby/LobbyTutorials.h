#pragma once

#include <string>

namespace velmora {

/// What the lobby asks of the tutorial runner, which defines these.
namespace LobbyTutorials {

/// True when the tutorial was ready, and has started.
bool StartIfReady(const std::string& tutorialId);
/// False while a tutorial has steps to go.
bool AbleToOpenSuddenPopup();

} // namespace LobbyTutorials
} // namespace velmora
