/*
 * Creates a hero's model for a window and plays its clips, tracking the weapon from the clip
 * names. A hero without a model leaves the animator unset, and PlayAnimation then does nothing.
 */
#include "game/screens/hero/UnitForUI.h"

#include "engine/animation/Animator.h"
#include "game/services/ResourceManager.h"

namespace velmora {

UnitForUI::UnitForUI(PacketUnitPtr hero, ObjectHandle parent) : packetData(std::move(hero)) {
    CreateSceneObject(parent);
}

void UnitForUI::CreateSceneObject(ObjectHandle parent) {
    obj = ResourceManager::CreateUnitObjectForUI(parent, packetData->strId);
    ani = obj ? obj->GetComponentInChildren<Animator>() : nullptr;
    if (ani)
        ani->Owner().SetLocalPose(kZero, kNoRotation, ani->Owner().LocalScale());
    PlayAnimation(ani_share_idle, 0.1f);
    showWeapon = true;
}

void UnitForUI::DestroySceneObject() {
    ResourceManager::DestroyObj(obj);
}

void UnitForUI::PlayAnimation(const std::string& aniName, float crossFade) {
    if (!ani || !ani->animations)
        return;
    // The weapon state is settled when a weapon clip is left, not when it starts: leaving
    // weapon_out sets true, leaving weapon_in false. This must precede the new name.
    if (playingAniName == kWeaponIn || playingAniName == kWeaponOut)
        showWeapon = playingAniName == kWeaponOut;
    playingAniName = aniName;
    animationListPlayer.PlayAnimation(ani, aniName, crossFade);
}

float UnitForUI::GetAnimationPlayTimeLength(std::string_view aniName) const {
    return AnimationListPlayer::GetAnimationPlayTimeLength(ani, aniName);
}

} // namespace velmora
