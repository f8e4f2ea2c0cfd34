#pragma once

#include <string>

/// What a battle asks of the tutorial runner, which defines these.
namespace velmora::BattleTutorials {

/// Starts a tutorial that has not been completed, unless another is running.
void StartIfReady(const std::string& tutorialId);
void AbortIfRunning(const std::string& tutorialId);

} // namespace velmora::BattleTutorials
