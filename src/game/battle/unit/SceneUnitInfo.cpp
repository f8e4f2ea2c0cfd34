/*
 * Wraps a unit's model for battle: construction finds the animators, tintable materials,
 * attachment points and weapon objects, and keeps them for skills to use. The order of
 * construction matters, since the marker search reads the phase selector and touch target that the
 * animator step sets. On a boss with phases, the selector, the current markers and both animators
 * change together. Destroy puts the tints back and drops the overlay and temporary objects, but
 * does not destroy the model.
 */
#include "game/battle/unit/SceneUnitInfo.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/unit/BossPhaseSelector.h"
#include "game/battle/unit/Unit.h"
#include "game/data/UnitTables.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

// A made hit point stays on the model, so its name is also in the table below: a reused body finds
// the old one instead of getting a second.
constexpr char kMadeHitPoint[] = "HitPoint(AutoCreated)";

// Searches depth first, parent before children. When several objects match one marker the last one
// visited wins, and a marker that nothing matches stays as it was.
void FindUnitMarkerRecursive(SceneUnitInfo::Markers& markers, ObjectHandle object) {
    using enum UnitMarkerType;
    static const std::unordered_map<std::string_view, UnitMarkerType> kMarkerByName = {
        {"Bip001 Pelvis", Pelvis},
        {"HitPoint", HitPoint},
        {kMadeHitPoint, HitPoint},
        {"Bip001 Neck", Neck},
        {"Bip001 Spine", Spine},
        {"Bip001 Head", Head},
        {"Bip001 L Hand", LeftHand},
        {"QuickRigCharacter2_LeftHand", LeftHand},
        {"Bip001 R Hand", RightHand},
        {"QuickRigCharacter2_RightHand", RightHand},
        {"Weapon_01", LeftWeapon},
        {"BN_S_wp_sub_root", LeftWeapon},
        {"handslot.l", LeftWeapon},
        {"Wield_Gear_Left", LeftWeapon},
        {"Bip001 Prop2", LeftWeapon},
        {"L_hand", LeftWeapon},
        {"Weapon_00", RightWeapon},
        {"R_hand", RightWeapon},
        {"BN_S_wp_root", RightWeapon},
        {"handslot.r", RightWeapon},
        {"Wield_Gear_Right", RightWeapon},
        {"Bip001 Prop1", RightWeapon},
        {"BN_S_wp_root3", Weapon3},
        {"BN_S_wp_root4", Weapon4},
        {"BN_S_wp_root5", Weapon5},
        {"BN_S_wp_root6", Weapon6},
        {"BattleObjectPos", BattleObjectPos},
        {"Projectile", Projectile},
        {"WeaponBack1", WeaponBack1},
        {"WeaponBack2", WeaponBack2},
        {"UITop", UITop},
        {"Right", Right},
        {"Left", Left}};

    if (const auto marker = kMarkerByName.find(object->name); marker != kMarkerByName.end())
        markers[ToInt(marker->second)] = object;
    for (const ObjectHandle& child : object->Children())
        FindUnitMarkerRecursive(markers, child);
}

} // namespace

SceneUnitInfo::SceneUnitInfo(ObjectHandle model, Unit& owner) : obj(model), unitBase(&owner), isUnit(true) {
    InitAnimator();
    InitMaterial();
    InitOrigin();
    FindWeaponObjects(WeaponName(), obj);
}

void SceneUnitInfo::InitAnimator() {
    // A null selector is what sends the later steps down the single-body path, so a unit that is
    // no boss keeps one set of markers.
    if (unitBase->unitData->isBoss)
        bossPhaseSelector_ = obj->GetComponent<BossPhaseSelector>();
    if (bossPhaseSelector_) {
        // A reused body may still show a later phase, so it starts over at 0.
        bossPhaseSelector_->SelectByIndex(0);
        ani = bossPhaseSelector_->selectedAnimator;
        subAni = bossPhaseSelector_->selectedSubAnimator;
    } else {
        ani = obj->GetComponentInChildren<Animator>();
    }
    // Leaving here also leaves touchTarget unset, and a made hit point then gets no offset from a
    // collider.
    if (!ani)
        return Log::Error("{} hasn't Animator!", obj->name);

    // A pooled body may have been left anywhere by its last skill; the root has just been put in its place.
    if (ani->Object() != obj)
        ani->Owner().SetLocalPose(kZero, kNoRotation, ani->Owner().LocalScale());
    if (!ani->animations && unitBase->unitData->isOpen)
        Log::Warning("{} need AnimationController!", obj->name);
    if (const Handle<Collider> collider = ani->Owner().GetComponentInChildren<Collider>()) {
        touchTarget = collider->Object();
        touchTarget->layer = Layers::Find("Unit");
    }
}

std::vector<Handle<MeshRenderer>> SceneUnitInfo::SkinnedRenderers() const {
    // The null test is for the wrapper of a skill's object, which has no unit.
    const bool withHidden = unitBase && unitBase->unitData->unitBattleType == UnitBattleType::boxBear;
    std::vector<Handle<MeshRenderer>> renderers = obj->GetComponentsInChildren<MeshRenderer>(withHidden);
    std::erase_if(renderers, [](Handle<MeshRenderer> renderer) { return !renderer->IsSkinned(); });
    return renderers;
}

// The three lists run in parallel: entry i of each belongs to the same material, and a renderer
// without a material adds to none of them.
void SceneUnitInfo::InitMaterial() {
    mats.clear();
    hasProperty.clear();
    originalColor.clear();
    for (const Handle<MeshRenderer>& renderer : SkinnedRenderers()) {
        const std::shared_ptr<Material> material = renderer->GetMaterial();
        if (!material)
            continue;
        mats.push_back(material);
        hasProperty.push_back(material->HasProperty(kColorProperty));
        // Black just keeps the lists aligned; RevertAllColor skips entries without the property.
        originalColor.push_back(hasProperty.back() ? material->GetColor(kColorProperty) : kBlack);
    }
}

void SceneUnitInfo::InitOrigin() {
    if (!bossPhaseSelector_) {
        unitMarkerTrans = FindMarkers(obj);
        return;
    }
    // The sets follow the order of phaseObjList, so SelectPhase can swap them by index without
    // another search.
    for (const ObjectHandle& phase : bossPhaseSelector_->phaseObjList)
        unitMarkerTransList.push_back(FindMarkers(phase));
    unitMarkerTrans = unitMarkerTransList.at(bossPhaseSelector_->index);
}

SceneUnitInfo::Markers SceneUnitInfo::FindMarkers(ObjectHandle parent) const {
    Markers markers;
    // The whole model stands for the unit's position, even in the set of a single phase.
    markers[ToInt(UnitMarkerType::UnitPosition)] = obj;
    FindUnitMarkerRecursive(markers, parent);
    if (ObjectHandle& top = markers[ToInt(UnitMarkerType::UITop)]; !top)
        top = parent;
    // A model without a hit point gets one under `parent`. The collider's centre serves as its
    // local position, so a centre of (0, 1, 0) puts it one unit up in the parent's space.
    if (ObjectHandle& hitPoint = markers[ToInt(UnitMarkerType::HitPoint)]; !hitPoint) {
        hitPoint = SceneObject::Create(kMadeHitPoint, parent);
        if (touchTarget)
            hitPoint->SetLocalPosition(touchTarget->GetComponent<Collider>()->center);
    }
    return markers;
}

// The id "npc_wolf" gives "wolf_weapon"; an id without "npc_" just gets the suffix.
std::string SceneUnitInfo::WeaponName() const {
    return StringExtensions::Replace(unitBase->packetData->strId, "npc_", "") + "_weapon";
}

void SceneUnitInfo::FindWeaponObjects(std::string_view weaponName, ObjectHandle object) {
    // The name is matched as a prefix, so "wolf_weapon_02" counts for "wolf_weapon". The search
    // goes on below a match, so nested parts are listed too.
    if (object->name.starts_with(weaponName) || object->name.ends_with("Gear_Right"))
        weaponObjects.push_back(object);
    for (const ObjectHandle& child : object->Children())
        FindWeaponObjects(weaponName, child);
}

void SceneUnitInfo::SetUI() {
    BattleScreens::AttachOverlay(*this);
}

void SceneUnitInfo::ShowHideWeapon(bool show) {
    // A refused call leaves showWeapon as it was, so the flag keeps matching the last change that
    // went through.
    if (isUnit && showWeaponChangeLock)
        return;
    showWeapon = show;
    for (const ObjectHandle& weapon : weaponObjects)
        weapon->SetActive(show);
}

void SceneUnitInfo::SelectPhase(int index) {
    if (!bossPhaseSelector_ || bossPhaseSelector_->index == index)
        return;
    // Throws on an index without markers before the selector or the animators have changed.
    unitMarkerTrans = unitMarkerTransList.at(index);
    bossPhaseSelector_->SelectByIndex(index);
    ani = bossPhaseSelector_->selectedAnimator;
    subAni = bossPhaseSelector_->selectedSubAnimator;
}

void SceneUnitInfo::RevertAllColor() {
    for (size_t i = 0; i < mats.size(); ++i)
        if (hasProperty[i])
            mats[i]->SetColor(kColorProperty, originalColor[i]);
}

void SceneUnitInfo::ChangeMaterial(const Material& from, const std::shared_ptr<Material>& to) {
    // Tints must come off first: InitMaterial below records the present colours as the originals,
    // so a tint left on a kept material would become permanent.
    RevertAllColor();
    // A copy of the name, so the comparison does not depend on `from` while materials are being
    // replaced.
    const std::string replaced(from.BaseName());
    for (const Handle<MeshRenderer>& renderer : SkinnedRenderers())
        if (renderer->SharedMaterial() && renderer->SharedMaterial()->BaseName() == replaced)
            renderer->SetMaterial(to);
    // The lists still hold the replaced materials, and later reverts must reach the new ones.
    InitMaterial();
}

void SceneUnitInfo::Destroy() {
    // The body's next user takes its present colours for its own.
    RevertAllColor();
    if (ui)
        BattleScreens::ReleaseOverlay(*this);
    ui = nullptr;
    // The member is emptied before the walk, so a RemoveTempObject call during it cannot disturb
    // the loop, and a second Destroy finds nothing left.
    for (const ObjectHandle& object : std::exchange(tempObjects, {}))
        engine::Destroy(object);
}

} // namespace velmora
