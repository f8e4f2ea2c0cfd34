#include "game/battle/BattleTutorials.h"

// PENDING: the tutorial runner.
namespace velmora::BattleTutorials {

void StartIfIdle(const std::string&) {}
void AbortIfRunning(const std::string&) {}
void StartIfReady(const std::string&) {}

} // namespace velmora::BattleTutorials
