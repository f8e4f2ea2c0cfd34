#pragma once

#include "game/battle/log/BL.h"

#include <span>

namespace velmora {

/// Hands out the records of a log as their times come.
class BL_ReplayManager {
public:
    explicit BL_ReplayManager(BL::BLFile file) : file_(std::move(file)) {}

    void Update(float deltaTime);

    /// Those that fell due in the last update.
    std::span<const BL::BLData> playInThisFrame() const { return Records().subspan(played_, due_ - played_); }
    std::span<const BL::BLData> readyDataList() const { return Records().subspan(due_); }

private:
    std::span<const BL::BLData> Records() const { return file_.dataList; }

    BL::BLFile file_;
    float playTime_ = 0;
    size_t played_ = 0;
    size_t due_ = 0;
};

} // namespace velmora
