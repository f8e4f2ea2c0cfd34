/*
 * Puts a hit volume into the scene for a limited time. Init needs a body for both caster and
 * target; it then places, scales and turns the volume and collects its colliders for others to
 * read. Destroy gives the object back under the same battle type and path that it was created
 * with.
 */
#include "game/battle/skill/node/BattleSkillNode_Collider.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/unit/Unit.h"
#include "game/services/ResourceManager.h"

namespace velmora {
namespace {

/// Lets a node that is due at the volume's last moment still find it.
constexpr float kVolumeGraceTime = 0.1f;

} // namespace

void BattleSkillNode_Collider::Init() {
    Placement::Retarget(*this);
    const ObjectHandle caster = Placement::Body(unitBase);
    const ObjectHandle target = Placement::Body(sendUnitBase);
    if (!caster || !target)
        return;
    Vec3 position = Placement::Position(*this, nodeData, target, nodeData.LocalPoint());
    if (nodeData.useBackOffset)
        position +=
            Placement::GroundDirection(position, caster->Position()) * sendUnitBase->unitStatus->physicsSizeRadius;

    colliderObj = ResourceManager::Instance->CreateColliderObject(GetBattleType(), nodeData.colliderPath,
                                                                  nodeData.makeChild ? target : nullptr);
    colliderObj->SetLayerRecursively(Layers::Find("SkillCollider"));
    if (const ObjectHandle preview = colliderObj->FindDeep("show"))
        preview->SetActive(false);
    colliders = colliderObj->GetComponentsInChildren<Collider>();
    colliderObj->SetPosition(position);
    // The two factors multiply into one uniform scale: 2 and 1.5 give 3 on each axis.
    colliderObj->SetLocalScale(
        Vec3(skill->GetParamValue(nodeData.scale, 0.f) * skill->GetParamValue(nodeData.scale2, 0.f)));
    Placement::Turn(*colliderObj, *this, nodeData.rotType, position - caster->LocalToWorld(nodeData.LocalPoint()),
                    Euler(nodeData.rot));
    // The grace comes on top of whichever length wins, so a resolved 2 becomes 2.1.
    playTimeLength = SenderLengthOr(ParamLengthOr(nodeData.GetPlayTimeLength(*unitBase))) + kVolumeGraceTime;
}

void BattleSkillNode_Collider::Destroy() {
    destroyed = true;
    // The collider handles belong to the object being given back, so they are dropped along with
    // it.
    colliders.clear();
    ResourceManager::Instance->ReturnColliderObj(GetBattleType(), nodeData.colliderPath,
                                                 std::exchange(colliderObj, nullptr));
}

} // namespace velmora
