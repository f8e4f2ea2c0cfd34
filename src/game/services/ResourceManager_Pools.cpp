/*
 * Hands out battle objects and takes them back for reuse. A create call picks the pool set by
 * battle type, takes the longest-waiting live object from the list for its path, and loads a new
 * one when none is left. A return call parks the object under a root, lists it and deactivates it.
 * The battle type and path given on return must lead to the same list as at creation, or the next
 * create will not find the object.
 */
#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/data/UnitTables.h"
#include "game/services/ResourceManager.h"

namespace velmora {
namespace {

const std::string kBattlePositionFolder = "BattlePosition/";
const std::string kInteractableFolder = "BG/controlBattle/Interactable/";

/// The longest-waiting object that still exists: one may be returned in the frame in which it is destroyed.
ObjectHandle TakeFree(std::deque<ObjectHandle>& waiting) {
    ObjectHandle object;
    // The loop's step also runs after the pass that finds a live object, so that object leaves the
    // list too. With a destroyed object, A and B waiting, the first is dropped, A is returned and
    // B stays.
    for (; !object && !waiting.empty(); waiting.pop_front())
        object = waiting.front();
    return object;
}

std::deque<ObjectHandle>& FreeList(FreeLists& lists, std::string_view path) {
    // The map compares views directly, so a string is built only for a path that has no list yet.
    // The returned reference stays valid when other paths are added, because std::map does not
    // move its entries.
    const auto found = lists.find(path);
    return found != lists.end() ? found->second : lists[std::string(path)];
}

ObjectHandle TakeOrLoad(FreeLists& lists, std::string_view path, ObjectHandle parent) {
    const ObjectHandle object = TakeFree(FreeList(lists, path));
    if (!object)
        return ResourceManager::Load(path, parent);
    // Only a reused object needs this, as it was parked inactive under a pool root. A new one gets
    // its parent from Load and keeps the template's active state.
    object->SetActive(true);
    object->SetParent(parent);
    return object;
}

void GiveBack(BattleType battle, FreeLists& lists, std::string_view path, ObjectHandle object, ObjectHandle parent) {
    if (!object)
        return;
    // The skill editor shares its pool set with the other battles outside the lobby, but objects
    // that it gives back here are destroyed instead of kept.
    if (battle == BattleType::skillEditor) {
        Destroy(object);
        return;
    }
    object->SetParent(parent);
    std::deque<ObjectHandle>& waiting = FreeList(lists, path);
    // An object returned twice must stand in the list once, or two later creates would hand the
    // same object to two owners.
    if (std::ranges::find(waiting, object) == waiting.end())
        waiting.push_back(object);
    object->SetActive(false);
}

ObjectHandle Renamed(ObjectHandle object, std::string name) {
    // Creation may have failed; the empty handle then goes on to the caller.
    if (object)
        object->name = std::move(name);
    return object;
}

} // namespace

ResourceContainer& ResourceManager::GetContainer(BattleType battle) {
    return battle == BattleType::lobby ? container_Lobby : container_Dungeon;
}

// The set follows the battle type: the lobby type empties the lobby's set, and any other type
// empties the one that all other battles share.
void ResourceManager::DestroyDungeonResources(BattleType battle) {
    GetContainer(battle).CleanUp();
}

void ResourceManager::CleanUp() {
    container_Dungeon.CleanUp();
    container_Lobby.CleanUp();
}

ObjectHandle ResourceManager::CreateObjectByPath(BattleType battle, std::string_view path) {
    ResourceContainer& pools = GetContainer(battle);
    std::deque<ObjectHandle>& waiting = FreeList(pools.returnedObjDic, path);
    // Tested before TakeFree, which drops destroyed objects without a message. The logged count
    // leaves out the destroyed front: with three waiting it says 2.
    if (!waiting.empty() && !waiting.front())
        Log::Warning("CreateObjectByPath: {} poolCount: {}, obj from pool is null!!!", path, waiting.size() - 1);
    const ObjectHandle object = TakeFree(waiting);
    if (!object)
        return Load(path, pools.unitContainer);
    object->SetActive(true);
    return object;
}

ObjectHandle ResourceManager::CreateObjectByStrId(BattleType battle, const std::string& unitId) {
    const UnitData* unit = DM::Instance->unitData.Find(unitId);
    // Ends here for an unknown unit, which would otherwise ask the pool for an empty path.
    if (!unit) {
        Log::Error("Cant find unitData : {}", unitId);
        return {};
    }
    const ObjectHandle object = CreateObjectByPath(battle, GetUnitPrefabPath(unitId));
    // Set on reused objects as well as new ones, so a scale left over from the last use does not
    // persist.
    if (object)
        object->SetLocalScale(Vec3(unit->scale));
    return object;
}

ObjectHandle ResourceManager::CreateUnitObject(BattleType battle, int instanceId, const std::string& unitId) {
    // The name is given at each creation, because a pooled unit still bears the one from its last
    // use. Unit "cat" as instance 3 becomes "cat(3)".
    return Renamed(CreateObjectByStrId(battle, unitId), GetUnitName(instanceId, unitId));
}

ObjectHandle ResourceManager::CreateUnitObject(BattleType battle, const std::string& unitId) {
    return Renamed(CreateObjectByStrId(battle, unitId), unitId);
}

ObjectHandle ResourceManager::CreateBattleObject(BattleType battle, std::string_view prefabPath) {
    return CreateObjectByPath(battle, prefabPath);
}

ObjectHandle ResourceManager::CreateMissileObject(BattleType battle, std::string_view prefabPath) {
    return CreateObjectByPath(battle, prefabPath);
}

ObjectHandle ResourceManager::CreateObjectOnUnitByPath(BattleType battle, ObjectHandle parent, std::string_view path) {
    const ObjectHandle object = CreateObjectByPath(battle, path);
    if (object) {
        // The parent goes first, since the position is local to it and puts the object at the
        // parent's origin.
        object->SetParent(parent);
        object->SetLocalPosition(kZero);
    }
    return object;
}

ObjectHandle ResourceManager::CreateBattlePosition(BattleType battle, const std::string& name) {
    // The folder is part of the pool key, so ReturnBattlePosition adds the same prefix.
    return CreateObjectByPath(battle, kBattlePositionFolder + name);
}

ObjectHandle ResourceManager::CreateInteractableObj(BattleType battle, const std::string& path) {
    return CreateObjectByPath(battle, kInteractableFolder + path);
}

ObjectHandle ResourceManager::CreateEffectObject(BattleType battle, std::string_view path, ObjectHandle parent,
                                                 bool active) {
    ResourceContainer& pools = GetContainer(battle);
    if (!parent)
        parent = pools.effectContainer;
    if (const ObjectHandle effect = TakeFree(FreeList(pools.effectObjDic, path))) {
        effect->SetActive(active);
        effect->SetParent(parent);
        return effect;
    }
    // The template is tested first, so a missing effect is replaced by a cube without an error for
    // its path. When returned under the requested path, the cube waits in that path's list and is
    // reused from there.
    return Load(Templates::Load(path) ? path : "Default/Cube", parent);
}

ObjectHandle ResourceManager::CreateColliderObject(BattleType battle, std::string_view path, ObjectHandle parent) {
    ResourceContainer& pools = GetContainer(battle);
    return TakeOrLoad(pools.colliderObjDic, path, parent ? parent : pools.colliderContainer);
}

ObjectHandle ResourceManager::CreateRewardObject(BattleType battle, std::string_view path, ObjectHandle parent) {
    ResourceContainer& pools = GetContainer(battle);
    return TakeOrLoad(pools.rewardObjDic, path, parent ? parent : pools.rewardContainer);
}

ObjectHandle ResourceManager::CreateDamageEffect(BattleType battle, Vec3 position) {
    ResourceContainer& pools = GetContainer(battle);
    // Damage effects all come from one template, so a single list without paths is enough.
    ObjectHandle effect = TakeFree(pools.returnedDamageEffectObj);
    if (effect)
        effect->SetActive(true);
    else
        effect = Load(DamageEffectpath, pools.effectContainer);
    if (effect)
        effect->SetPosition(position);
    return effect;
}

void ResourceManager::RetrunObj(BattleType battle, std::string_view path, ObjectHandle object) {
    ResourceContainer& pools = GetContainer(battle);
    GiveBack(battle, pools.returnedObjDic, path, object, pools.objPoolContainer);
}

void ResourceManager::ReturnUnitObj(BattleType battle, const std::string& unitId, ObjectHandle object) {
    // The key is worked out from the unit id again, just as CreateObjectByStrId does it.
    RetrunObj(battle, GetUnitPrefabPath(unitId), object);
}

void ResourceManager::ReturnBattleObj(BattleType battle, std::string_view prefabPath, ObjectHandle object) {
    ResourceContainer& pools = GetContainer(battle);
    // Uses the same lists as RetrunObj but parks under the effect root. CreateObjectByPath does
    // not move a reused object, so its next use starts there.
    GiveBack(battle, pools.returnedObjDic, prefabPath, object, pools.effectContainer);
}

void ResourceManager::ReturnMissileObject(BattleType battle, std::string_view prefabPath, ObjectHandle object) {
    RetrunObj(battle, prefabPath, object);
}

void ResourceManager::ReturnBattlePosition(BattleType battle, const std::string& name, ObjectHandle object) {
    RetrunObj(battle, kBattlePositionFolder + name, object);
}

void ResourceManager::ReturnInteractableObj(BattleType battle, const std::string& path, ObjectHandle object) {
    RetrunObj(battle, kInteractableFolder + path, object);
}

void ResourceManager::ReturnEffectObj(BattleType battle, std::string_view path, ObjectHandle object, bool forUnitOnUI) {
    ResourceContainer& pools = GetContainer(battle);
    if (forUnitOnUI)
        Destroy(object);
    else
        GiveBack(battle, pools.effectObjDic, path, object, pools.effectContainer);
}

void ResourceManager::ReturnColliderObj(BattleType battle, std::string_view path, ObjectHandle object) {
    ResourceContainer& pools = GetContainer(battle);
    GiveBack(battle, pools.colliderObjDic, path, object, pools.colliderContainer);
}

void ResourceManager::ReturnRewardObj(BattleType battle, std::string_view path, ObjectHandle object) {
    ResourceContainer& pools = GetContainer(battle);
    GiveBack(battle, pools.rewardObjDic, path, object, pools.rewardContainer);
}

void ResourceManager::ReturnDamageEffect(BattleType battle, ObjectHandle object) {
    if (!object)
        return;
    ResourceContainer& pools = GetContainer(battle);
    // New damage effects are loaded under this root too, so CreateDamageEffect needs to set no
    // parent on a reused one.
    object->SetParent(pools.effectContainer);
    pools.returnedDamageEffectObj.push_back(object);
    object->SetActive(false);
}

} // namespace velmora
