#pragma once

#include <string>

/// What a battle asks of the tutorial runner, which defines these.
namespace velmora::BattleTutorials {

/// Starts a stage's tutorial when it is ready and no other is running.
void StartIfIdle(const std::string& tutorialId);
void AbortIfRunning(const std::string& tutorialId);
/// Starts a tutorial when it is ready.
void StartIfReady(const std::string& tutorialId);

} // namespace velmora::BattleTutorials
