#pragma once

#include "game/battle/skill/SkillNodeData.h"
#include "game/battle/unit/SceneUnitInfo.h"

namespace velmora {

class BattleSkill;
class BattleSkillNode;

/// The fields by which effects, hit volumes and area warnings are put somewhere.
struct PlacedNodeData : SkillNodeData {
    /// The object follows the target.
    bool makeChild = true;
    UnitMarkerType createOriginType = UnitMarkerType::UnitPosition;
    /// Measures from the marker itself instead of from the target's feet.
    bool useOriginTrans = false;
    bool useOffset = true;
    Vec3 createPos;
    Vec3 createOffset;
    /// Otherwise an object that came with the trigger decides the place.
    bool ignoreBattleObjectPos = false;
    ParamField<float> scale{1};

    ENGINE_DERIVED_FIELDS(SkillNodeData, makeChild, createOriginType, useOriginTrans, useOffset, createPos,
                          createOffset, ignoreBattleObjectPos, scale);

    Vec3 LocalPoint() const { return useOffset ? createPos + createOffset : createPos; }

protected:
    using SkillNodeData::SkillNodeData;
};

/// The rules that the nodes which put objects into the scene have in common.
namespace Placement {

/// The unit's root object; unset when there is no unit or it has died and given its model back.
ObjectHandle Body(Handle<Unit> unit);
/// The marker, or the root for a model that lacks it.
ObjectHandle Marker(Handle<Unit> unit, UnitMarkerType marker);
/// The scene object of the battle object that came with the node's trigger, if any.
ObjectHandle SenderObject(const BattleSkillNode& node);
/// The unit vector from one point to another on the ground; zero when they are too close to tell.
Vec3 GroundDirection(Vec3 from, Vec3 to);
/// `amount` along the line from the node's caster to its target.
Vec3 TowardTarget(const BattleSkillNode& node, float amount);

/// A placed node that is aimed at `Self` or `Center` ignores the sender of its trigger.
void Retarget(BattleSkillNode& node);
/// Where the object goes. `anchor` is the target's marker, and `point` the place in the target's space.
/// `scatter` is added, in the world's axes, to a place measured from the anchor.
Vec3 Position(const BattleSkillNode& node, const PlacedNodeData& data, ObjectHandle anchor, Vec3 point,
              Vec3 scatter = kZero);
/// `direction` serves the types that face along a path, and `extra` is the data's own rotation.
void Turn(SceneObject& object, const BattleSkillNode& node, SkillNodeData::RotType type, Vec3 direction, Quat extra);
/// Shows the object's child "attackUp" in place of "default" when cards have made the skill much stronger.
void ChooseLook(SceneObject& object, const BattleSkill& skill);

} // namespace Placement
} // namespace velmora
