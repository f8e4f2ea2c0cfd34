/*
 * Switches, creates or removes an object on the caster's scene model, depending on the control
 * type. Init does the first half and remembers the object; Destroy undoes a switch, gives back a
 * created or found object, or leaves it standing for `Create`. An object left standing can be
 * removed by a later node of type `Destroy`, which finds it by its marker and name.
 */
#include "game/battle/skill/node/BattleSkillNode_ObjectOnOff.h"

#include "game/battle/skill/BattleSkill.h"
#include "game/battle/skill/node/Placement.h"
#include "game/battle/unit/Unit.h"
#include "game/services/ResourceManager.h"

namespace velmora {

void BattleSkillNode_ObjectOnOff::Init() {
    SceneUnitInfo& scene = Require(unitBase->sceneInfo);
    switch (nodeData.controlType) {
    case ObjectControlType::OnOff: Switch(scene); break;
    case ObjectControlType::CreateDestroy:
    case ObjectControlType::Create: Create(scene); break;
    case ObjectControlType::Destroy: FindToDestroy(scene); break;
    }
    playTimeLength = ParamLengthOr(nodeData.GetPlayTimeLength(*unitBase));
}

void BattleSkillNode_ObjectOnOff::Switch(SceneUnitInfo& scene) {
    obj_ = scene.obj->Find(nodeData.onOffObjPath);
    if (obj_)
        obj_->SetActive(nodeData.onOffAtStart == ObjectOnOffType::On);
    else
        Log::Error("Couldn't find on/off object : {}", nodeData.onOffObjPath);
}

void BattleSkillNode_ObjectOnOff::Create(SceneUnitInfo& scene) {
    const ObjectHandle marker = Placement::Marker(unitBase, nodeData.createOriginType);
    obj_ = ResourceManager::Instance->CreateObjectOnUnitByPath(GetBattleType(), marker, nodeData.createObjPrefabPath);
    // FindToDestroy searches by name, so the object needs one that is not empty.
    if (nodeData.changeObjectName.empty())
        nodeData.changeObjectName = "temp_obj";
    obj_->name = nodeData.changeObjectName;
    // The pose is local, so position, rotation and scale count from the marker, not from the
    // world.
    obj_->SetLocalPose(nodeData.createPosition, Euler(nodeData.createRotEuler), nodeData.createScale);
    scene.AddTempObject(obj_);
}

void BattleSkillNode_ObjectOnOff::FindToDestroy(SceneUnitInfo& scene) {
    // The search starts at the marker, so origin type and name must match those used at creation.
    obj_ = Placement::Marker(unitBase, nodeData.createOriginType)->Find(nodeData.changeObjectName);
    if (obj_)
        return scene.RemoveTempObject(obj_);
    Log::Error("{} / {}", unitBase->packetData->strId, skill->skillData->strId);
    Log::Error("Couldn't find destroy object (in on/Off node ): {}", nodeData.changeObjectName);
}

void BattleSkillNode_ObjectOnOff::Destroy() {
    if (std::exchange(destroyed, true) || nodeData.controlType == ObjectControlType::Create)
        return;
    if (nodeData.controlType == ObjectControlType::OnOff) {
        // The opposite of the start state: an object switched on by Init goes off here, and one
        // switched off comes back on.
        if (obj_)
            obj_->SetActive(nodeData.onOffAtStart == ObjectOnOffType::Off);
    } else if (obj_.WasSet()) {
        // Init insists on scene info, but it may be gone by now, so it is tested before the object
        // is taken off its list.
        if (unitBase->sceneInfo)
            unitBase->sceneInfo->RemoveTempObject(obj_);
        ResourceManager::Instance->ReturnEffectObj(GetBattleType(), nodeData.createObjPrefabPath, obj_, true);
    } else {
        Log::Error("obj is null : {}", nodeData.onOffObjPath);
    }
}

} // namespace velmora
