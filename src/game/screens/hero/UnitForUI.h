#pragma once

#include "game/record/Packet_Unit.h"
#include "game/utility/AnimationListPlayer.h"

namespace velmora {

/// A hero's model inside a window. It keeps track of whether the weapon is drawn, so that clips can be chained
/// without a jump. Its owner updates `animationListPlayer`; the model ends with Destroy or with its parent.
class UnitForUI {
public:
    static constexpr char ani_share_idle[] = "share_idle";
    static constexpr char kWeaponIn[] = "weapon_in";
    static constexpr char kWeaponOut[] = "weapon_out";

    UnitForUI(PacketUnitPtr hero, ObjectHandle parent);

    void Init(ObjectHandle parent) { CreateSceneObject(parent); }
    void Destroy() { DestroySceneObject(); }
    void CreateSceneObject(ObjectHandle parent);
    void DestroySceneObject();

    /// Leaves the clip alone when it is the one that is looping now.
    void PlayAnimation(const std::string& aniName, float crossFade);
    float GetAnimationPlayTimeLength(std::string_view aniName) const;
    void ShowHideWeapon(bool on) { showWeapon = on; }

    const PacketUnitPtr packetData;
    /// Unset when the hero has no model.
    ObjectHandle obj;
    Handle<Animator> ani;
    bool showWeapon = false;
    AnimationListPlayer animationListPlayer;
    std::string playingAniName;
};

} // namespace velmora
