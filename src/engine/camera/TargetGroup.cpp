/*
 * Averages the members' positions by weight, moves the owner there and measures how far the
 * members reach from that point.
 */
#include "engine/camera/TargetGroup.h"

#include "engine/scene/Templates.h"

#include <ranges>

namespace engine {

ENGINE_COMPONENT(TargetGroup);

const TargetGroup::Member* TargetGroup::FindMember(ObjectHandle target) const {
    const auto found = std::ranges::find(members, target, &Member::target);
    return found != members.end() ? &*found : nullptr;
}

float TargetGroup::Gather() {
    auto counted =
        members | std::views::filter([](const Member& member) { return member.target && member.weight > 0; });
    Vec3 sum;
    float total = 0;
    float heaviest = 0;
    for (const Member& member : counted) {
        sum += member.target->Position() * member.weight;
        total += member.weight;
        heaviest = std::max(heaviest, member.weight);
    }
    if (total == 0)
        return 0;

    const Vec3 centre = sum / total;
    Owner().SetPosition(centre);
    float radius = 0;
    // A lighter member's reach counts only in proportion to the heaviest: beside a weight of 2, a
    // member of weight 1 that reaches 6 counts as 3. A weight that rises slowly therefore widens
    // the radius slowly.
    for (const Member& member : counted) {
        const float reach = Distance(member.target->Position(), centre) + member.radius;
        radius = std::max(radius, reach * member.weight / heaviest);
    }
    return radius;
}

} // namespace engine
