#include "game/battle/BattleScreens.h"

namespace velmora {

// PENDING: belongs with SkillEditorBattleInfo.
std::vector<BattleUnitInfo> BattleScreens::SimulatorAllies() {
    return {};
}

} // namespace velmora
