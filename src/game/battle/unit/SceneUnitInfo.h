#pragma once

#include "game/battle/BattleFwd.h"

#include <array>

namespace engine {
class Animator;
struct Material;
class MeshRenderer;
} // namespace engine

namespace velmora {

class BossPhaseSelector;
class ui_battle_on_ch;

ENGINE_ENUM(UnitMarkerType, UnitPosition, Pelvis, HitPoint, Neck, Spine, Head, LeftHand, RightHand, LeftWeapon,
            RightWeapon, Weapon3, Weapon4, Weapon5, Weapon6, LeftFoot, RightFoot, BattleObjectPos, Projectile,
            WeaponBack1, WeaponBack2, UITop, Right, Left, Count);

/// The scene object of a unit or of a skill's object, with what skills look for in a model: its
/// animators, attachment points, weapons and materials, and the overlay above it.
class SceneUnitInfo : public Handled {
public:
    using Markers = std::array<ObjectHandle, ToInt(UnitMarkerType::Count)>;

    static constexpr std::string_view kColorProperty = "_colorParam";

    /// A skill's object, which has no markers, materials or weapons.
    explicit SceneUnitInfo(ObjectHandle object) : obj(object) {}
    SceneUnitInfo(ObjectHandle model, Unit& owner);

    /// Unset when the model has no such point.
    ObjectHandle Marker(UnitMarkerType type) const { return unitMarkerTrans.at(ToInt(type)); }

    void SetUI();
    void ShowHideWeapon(bool show);
    void SelectPhase(int index);
    void RevertAllColor();
    /// A model shows nothing of its skill's directing yet; this is where it would.
    void SkillDirectingOnOff(bool) {}
    /// Replaces every material that has the name of `from`.
    void ChangeMaterial(const Material& from, const std::shared_ptr<Material>& to);
    /// Temporary objects are destroyed with the wrapper.
    void AddTempObject(ObjectHandle object) { tempObjects.push_back(object); }
    void RemoveTempObject(ObjectHandle object) { std::erase(tempObjects, object); }
    void Destroy();

    ObjectHandle obj;
    Handle<Unit> unitBase;
    bool isUnit = false;
    Handle<ui_battle_on_ch> ui;
    ObjectHandle touchTarget;
    Handle<Animator> ani;
    Handle<Animator> subAni;
    Markers unitMarkerTrans;
    /// One set of markers for each phase of a boss.
    std::vector<Markers> unitMarkerTransList;

    std::vector<std::shared_ptr<Material>> mats;
    /// By material: whether it has the colour that skills tint, and what that was.
    std::vector<bool> hasProperty;
    std::vector<Color> originalColor;

    std::vector<ObjectHandle> weaponObjects;
    bool showWeapon = true;
    /// A skill script has taken charge of the weapons.
    bool showWeaponChangeLock = false;
    std::vector<ObjectHandle> tempObjects;

private:
    void InitAnimator();
    void InitMaterial();
    void InitOrigin();
    Markers FindMarkers(ObjectHandle parent) const;
    std::string WeaponName() const;
    void FindWeaponObjects(std::string_view weaponName, ObjectHandle object);
    std::vector<Handle<MeshRenderer>> SkinnedRenderers() const;

    Handle<BossPhaseSelector> bossPhaseSelector_;
};

} // namespace velmora
