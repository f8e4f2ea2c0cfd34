/*
 * Builds rewards from a table row or from loose values.
 */
#include "game/record/GeneratedReward.h"

#include "game/data/DM.h"
#include "game/data/RewardTables.h"

namespace velmora {

GeneratedReward GeneratedReward::FromRow(const RewardData& row) {
    // The count goes into both number fields, whichever the kind uses: 2.5 gives `i` 2 and `d`
    // 2.5.
    return {.resourceType = row.resourceType, .s = row.itemId, .i = TruncateToInt(row.count), .d = row.count};
}

GeneratedReward GeneratedReward::Make(int sid, ResourceType resourceType, std::string s, int i, StarType starType,
                                      double d) {
    const auto kinds = DM::Instance->resourceTypeData[resourceType]->valueTypes();
    // Values that the kind does not list become empty or zero, so stray arguments can't make two
    // otherwise equal rewards differ in `operator==`.
    const auto uses = [&](RewardValueType kind) { return std::ranges::count(kinds, kind) > 0; };
    return {.sid = sid,
            .resourceType = resourceType,
            .s = uses(RewardValueType::s) ? std::move(s) : "",
            .i = uses(RewardValueType::i) ? i : 0,
            .a = uses(RewardValueType::a) ? ToInt(starType) : 0,
            .d = uses(RewardValueType::d) ? d : 0};
}

} // namespace velmora
