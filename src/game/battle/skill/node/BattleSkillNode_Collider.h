#pragma once

#include "game/battle/skill/node/BattleSkillNode.h"
#include "game/battle/skill/node/Placement.h"

namespace engine {
class Collider;
}

namespace velmora {

struct SkillNodeData_Collider : PlacedNodeData {
    SkillNodeData_Collider() : PlacedNodeData(SkillNodeType::Collider, {.startTime = 0.8f, .playTimeLength = 2}) {}

    float GetPlayTimeLength(const Unit&) override { return NodeTimeOr(0.1f); }

    std::string colliderPath;
    /// Moves the volume toward the caster by the target's radius.
    bool useBackOffset = false;
    RotType rotType = RotType::EulerXYZ;
    Vec3 rot;
    std::string colliderName;
    ParamField<float> scale2{1};
    bool isFixedScale = true;
    bool showOnEditor = false;

    ENGINE_DERIVED_FIELDS(PlacedNodeData, colliderPath, useBackOffset, rotType, rot, colliderName, scale2, isFixedScale,
                          showOnEditor);
};

/// Places an invisible hit volume for a while. It hits nothing by itself: other nodes of the skill select
/// the units inside it with the filter `inColliderObject`, which finds it by its name.
class BattleSkillNode_Collider : public BattleSkillNodeOf<SkillNodeData_Collider> {
public:
    using BattleSkillNodeOf::BattleSkillNodeOf;

    void Init() override;
    bool Update(float deltaTime) override { return Advance(deltaTime); }
    void Destroy() override;

    ObjectHandle colliderObj;
    std::vector<Handle<Collider>> colliders;
};

} // namespace velmora
