/*
 * Moves `due_` past records as `playTime_` reaches them, relying on ascending times.
 */
#include "game/battle/log/BL_ReplayManager.h"

namespace velmora {

void BL_ReplayManager::Update(float deltaTime) {
    playTime_ += deltaTime;
    played_ = due_;
    while (due_ < file_.dataList.size() && file_.dataList[due_].time <= playTime_)
        ++due_;
}

} // namespace velmora
