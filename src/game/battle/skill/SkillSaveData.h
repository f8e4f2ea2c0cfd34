#pragma once

#include "game/battle/skill/SkillNodeData.h"
#include "game/battle/skill/SkillParamData.h"
#include "game/battle/targeting/BattleTargetFilter.h"

namespace velmora {

/// The definition of one skill, as its file holds it. Loaded once and shared by every use.
struct SkillSaveData {
    /// Nodes that are due together start in this order.
    std::vector<SkillNodeDataPtr> nodes;
    std::vector<BattleTargetFilter> battleTargetFilters;
    std::vector<SkillParamData> paramDatas;

    ENGINE_FIELDS(nodes, battleTargetFilters, paramDatas);

    /// The parameter as it is stored, before any card has changed it.
    const SkillParamData* FindParam(std::string_view name) const {
        const auto found = std::ranges::find(paramDatas, name, &SkillParamData::name);
        return found == paramDatas.end() ? nullptr : &*found;
    }
};

} // namespace velmora
