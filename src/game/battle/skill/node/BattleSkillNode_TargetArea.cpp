/*
 * Lays a marker on the ground, fills it over time and raises triggers near and at the end. Init
 * chooses the spot, creates the marker and collects its materials; Update moves the time on and
 * ShowProgress writes the fill into those materials. An empty marker_ means there is nothing to
 * run: if no anchor is found, the first Update ends the node without raising anything.
 */
#include "game/battle/skill/node/BattleSkillNode_TargetArea.h"

#include "engine/render/MeshRenderer.h"
#include "game/battle/BattleObject.h"
#include "game/battle/skill/BattleSkill.h"
#include "game/battle/unit/Unit.h"
#include "game/data/BattleConfigData.h"
#include "game/services/ResourceManager.h"
#include "game/utility/VLRandom.h"

namespace velmora {
namespace {

// Gives a point on the rim, flat on the ground, not one inside the circle; the caller draws the
// radius to fill the inside.
Vec3 DrawOnCircle(float radius) {
    if (radius <= 0)
        return kZero;
    const float angle = VLRandom::Range(0.f, 360.f) * kDegToRad;
    return Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
}

} // namespace

Vec3 BattleSkillNode_TargetArea::DrawPosition(ObjectHandle anchor) const {
    // The radius is drawn evenly, so points gather toward the middle: with a randomOffset of 4,
    // half the draws are 2 or less. The second draw below shares this radius but has its own
    // angle.
    const float radius =
        nodeData.useOffset ? VLRandom::Range(0.f, skill->GetParamValue(nodeData.randomOffset, 0.f)) : 0;
    const Vec3 point = nodeData.LocalPoint() + DrawOnCircle(radius);
    const Vec3 scatter = nodeData.useOriginTrans ? DrawOnCircle(radius) : kZero;
    return Placement::Position(*this, nodeData, anchor, point, scatter) +
           Placement::TowardTarget(*this, nodeData.createForwardAmount);
}

void BattleSkillNode_TargetArea::Init() {
    Placement::Retarget(*this);
    const ObjectHandle anchor = Placement::Marker(sendUnitBase, nodeData.createOriginType);
    if (!anchor)
        return;
    const Vec3 position = DrawPosition(anchor);
    // attachBattleObject wins over makeChild; with neither, the marker has no parent.
    const ObjectHandle parent = nodeData.attachBattleObject ? Placement::SenderObject(*this)
                                : nodeData.makeChild        ? anchor
                                                            : nullptr;
    curve_ = nodeData.curve ? nodeData.curve->ToAnimationCurve() : BattleConfigData::Instance().targetAreaCurve;
    playTimeLength = ParamLengthOr(nodeData.playTimeLength);

    marker_ = ResourceManager::Instance->CreateEffectObject(GetBattleType(), nodeData.prefabPath, parent);
    marker_->SetLocalPose(kZero, kNoRotation, nodeData.createScale * skill->GetParamValue(nodeData.scale, 1.f));
    // Must follow SetLocalPose, which puts the marker at its parent's origin and would undo this
    // position.
    marker_->SetPosition(position);
    for (const Handle<MeshRenderer> renderer : marker_->GetComponentsInChildren<MeshRenderer>())
        if (std::shared_ptr<Material> material = renderer->GetMaterial())
            mats_.push_back(std::move(material));
    // Shows the starting fill at once, so the materials do not keep an old value until the first
    // Update.
    ShowProgress();
}

bool BattleSkillNode_TargetArea::Update(float deltaTime) {
    if (!marker_)
        return false;
    // Tested before time is added, so the full marker is shown for one update before the end. With
    // length 0.5 and a deltaTime of 0.2, playTime reaches 0.6 on the third update and the fourth
    // raises.
    if (playTime >= playTimeLength) {
        RaiseHere(nodeData.endTrigger);
        return false;
    }
    playTime += deltaTime;
    const bool wantsPreEnd = nodeData.usePreEndTrigger && !nodeData.preEndTrigger.empty();
    // The exchange comes last so that the flag is set only once the time left is below preEndTime.
    if (wantsPreEnd && playTimeLength - playTime < nodeData.preEndTime && !std::exchange(preEndTriggerInvoked_, true))
        RaiseHere(nodeData.preEndTrigger);
    ShowProgress();
    return true;
}

void BattleSkillNode_TargetArea::ShowProgress() {
    for (const std::shared_ptr<Material>& material : mats_)
        material->SetFloat("_progress", Clamp01(curve_.Evaluate(Progress())));
}

void BattleSkillNode_TargetArea::RaiseHere(const std::string& name) {
    Raise(name, unitBase, std::make_shared<BattleObject>(*unitBase, nodeData.prefabPath, marker_));
}

void BattleSkillNode_TargetArea::Destroy() {
    destroyed = true;
    // marker_ is emptied as the effect is handed back, so Marker() and Update no longer reach it.
    ResourceManager::Instance->ReturnEffectObj(GetBattleType(), nodeData.prefabPath, std::exchange(marker_, nullptr));
}

} // namespace velmora
