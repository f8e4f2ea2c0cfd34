/*
 * Finds the marker parts under one object, sizes two of them by the configured awareness distance,
 * and then shows or hides them on request. The buff area starts hidden, and its progress is
 * written to the materials gathered from its renderers.
 */
#include "game/battle/movement/ControlGroupFx.h"

#include "engine/render/MeshRenderer.h"
#include "game/battle/FindPart.h"
#include "game/data/BattleConfigData.h"

namespace velmora {

ControlGroupFx::ControlGroupFx(ObjectHandle obj)
    : gameObject(obj), code_obj_range_circle(FindPart(obj, "code_obj_range_circle")),
      code_obj_attack(FindPart(obj, "code_obj_attack")), code_obj_moving(FindPart(obj, "code_obj_moving")),
      code_obj_buffArea(FindPart(obj, "code_obj_buffArea")) {
    for (const Handle<MeshRenderer>& renderer : code_obj_buffArea->GetComponentsInChildren<MeshRenderer>())
        if (const std::shared_ptr<Material> material = renderer->GetMaterial())
            mats_.push_back(material);
    ShowBuffArea(false);

    const float range = BattleConfigData::Instance().controlBattleAwareMaxDistance;
    code_obj_range_circle->SetLocalScale(Vec3(range));
    code_obj_buffArea->SetLocalScale(Vec3(range / 2));
}

void ControlGroupFx::ShowFx(bool isMoving) {
    ShowPart(code_obj_moving, isMoving);
    ShowPart(code_obj_attack, !isMoving);
}

void ControlGroupFx::ShowBuffArea(bool isOn) {
    ShowPart(code_obj_buffArea, isOn);
}

void ControlGroupFx::UpdateBuffArea(float value) {
    // Progress given while the area is inactive is dropped, so it must be sent again after showing
    // it.
    if (code_obj_buffArea && code_obj_buffArea->IsActive())
        for (const std::shared_ptr<Material>& material : mats_)
            material->SetFloat("_progress", std::min(value, 1.f));
}

} // namespace velmora
