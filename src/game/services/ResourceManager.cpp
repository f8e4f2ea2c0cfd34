/*
 * Loads the manager's skill definitions and grade colours, and makes the objects that bypass the
 * battle pools: window models, maps and virtual cats. Except for the virtual cat, which starts as
 * a bare object, each is copied from a template found by its path and placed under the given
 * parent. A missing template gives an empty handle, so a caller has to test the result. The unit
 * paths built here also serve as pool keys.
 */
#include "game/services/ResourceManager.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Templates.h"
#include "game/data/ColorData.h"
#include "game/data/DM.h"
#include "game/data/SkillTables.h"
#include "game/data/UnitTables.h"
#include "game/services/ServiceLinks.h"
#include "game/services/SingleInstance.h"

namespace velmora {

ResourceManager::ResourceManager() {
    // The claim comes first: a second manager throws here, before it loads skills, material or
    // colours.
    ClaimInstance(*this);
    LoadSkillDefinitions();
    grayScaleMaterial = LoadMaterial("BattleMaterial/UIGrayScale");
    LoadGradeColors();
}

void ResourceManager::LoadSkillDefinitions() {
    // DM must exist before this manager is made, since the tables are read through its instance
    // without a test.
    const SkillDataContainer& skills = DM::Instance->skillData;
    // A set name without a group of skills is skipped and gets no entry, so GetSkillNodes gives
    // null for it. If a set lists a skill name twice, the later definition replaces the earlier
    // one.
    for (const std::string& setName : skills.skillSetNames)
        if (const auto set = skills.groupBySkillSetName.find(setName); set != skills.groupBySkillSetName.end())
            for (const SkillData* skill : set->second)
                skillNodeDataDic_[setName][skill->skillName] =
                    ServiceLinks::LoadSkillSaveData(setName, skill->skillName);
}

void ResourceManager::LoadGradeColors() {
    using enum GradeType;
    // Both maps need an entry for each grade in use: the getters read them with at(), which throws
    // for a grade that is absent.
    const ColorData& colors = ColorData::Instance();
    gradeColorDic_ = {{common, colors.colorCommon},
                      {rare, colors.colorRare},
                      {epic, colors.colorEpic},
                      {legend, colors.colorLegend},
                      {undefined, colors.colorUndefined}};
    gradeBackPatternColorDic_ = {{common, colors.backPatternColorCommon},
                                 {rare, colors.backPatternColorRare},
                                 {epic, colors.backPatternColorEpic},
                                 {legend, colors.backPatternColorLegend},
                                 {undefined, colors.backPatternColorUndefined}};
}

std::shared_ptr<SkillSaveData> ResourceManager::GetSkillNodes(const std::string& skillSetName,
                                                              const std::string& skillName) const {
    const auto set = skillNodeDataDic_.find(skillSetName);
    if (set == skillNodeDataDic_.end())
        return nullptr;
    const auto skill = set->second.find(skillName);
    return skill != set->second.end() ? skill->second : nullptr;
}

// Makes a new object at each call and enters it in no free list, which is why ReturnVirtualCat
// destroys it. One that is still there at CleanUp goes with the other children of the unit root.
ObjectHandle ResourceManager::CreateVirutalCat(BattleType battle, Vec3 position, Quat rotation) {
    const ObjectHandle cat = SceneObject::Create("999_virtualCat", GetContainer(battle).unitContainer);
    cat->SetPosition(position);
    cat->SetRotation(rotation);
    return cat;
}

void ResourceManager::ReturnVirtualCat(ObjectHandle cat) {
    Destroy(cat);
}

ObjectHandle ResourceManager::CreateVirtualChildCat(ObjectHandle parent) {
    return Load("CH/playable/999_virtualChildCat", parent);
}

ObjectHandle ResourceManager::CreateObjectForUIByPath(ObjectHandle parent, std::string_view path) {
    const ObjectHandle original = Templates::Load(path);
    // A missing template passes silently here, unlike in Load, which logs the path.
    if (!original)
        return {};
    const ObjectHandle model = Instantiate(original, parent);
    model->SetLayerRecursively(Layers::Find("UnitOnUI"));
    // Scale and position are local, so they are set once the parent is known: the model sits at
    // the parent's origin, whatever its template holds.
    model->SetLocalScale(kOne);
    model->SetLocalPosition(kZero);
    return model;
}

ObjectHandle ResourceManager::CreateObjectForUI(ObjectHandle parent, const std::string& unitId) {
    const std::string path = GetUnitPrefabPath(unitId);
    // An empty path means that the unit is unknown, which GetUnitPrefabPath has already logged.
    return path.empty() ? nullptr : CreateObjectForUIByPath(parent, path);
}

ObjectHandle ResourceManager::CreateUnitObjectForUI(ObjectHandle parent, const std::string& unitId) {
    const ObjectHandle model = CreateObjectForUI(parent, unitId);
    // No instance id is at hand for a window model, so 0 is used: unit "cat" is named "cat(0)".
    if (model)
        model->name = GetUnitName(0, unitId);
    return model;
}

void ResourceManager::DestroyObj(ObjectHandle object) {
    Destroy(object);
}

ObjectHandle ResourceManager::Load(std::string_view path, ObjectHandle parent) {
    if (const ObjectHandle original = Templates::Load(path))
        return Instantiate(original, parent);
    Log::Error("Couldn't find prefab : {}", path);
    return {};
}

ObjectHandle ResourceManager::LoadMap(const std::string& path, ObjectHandle parent) {
    const std::string fullPath = "BG/Map/" + path;
    if (const ObjectHandle original = Templates::Load(fullPath))
        return Instantiate(original, parent);
    Log::Error("prefab not found in {}", fullPath);
    return {};
}

ObjectHandle ResourceManager::CreateMiniObjectPoolOriginalItem(std::string_view path, ObjectHandle parent) {
    if (!parent) {
        Log::Error("please set parent object");
        return {};
    }
    const ObjectHandle original = Templates::Load(path);
    if (!original) {
        Log::Error("cannot find resource: {}", path);
        return {};
    }
    const ObjectHandle item = Instantiate(original, parent);
    // The copy takes the template's own name and is left inactive, so whoever wants it seen has to
    // activate it.
    item->name = original->name;
    item->SetActive(false);
    return item;
}

std::string ResourceManager::GetUnitPrefabPath(const std::string& unitId) {
    const UnitData* unit = DM::Instance->unitData.Find(unitId);
    if (!unit) {
        Log::Error("{} is not unit!", unitId);
        return {};
    }
    // Only the enemy type has a folder of its own; every other unit type is sought in the playable
    // one. An enemy with the prefab path "Rat" gives "CH/enemy/Rat".
    return (unit->unitType == UnitType::enemy ? "CH/enemy/" : "CH/playable/") + unit->prefabPath;
}

std::string ResourceManager::GetUnitName(int instanceId, const std::string& unitId) {
    return fmt::format("{}({})", unitId, instanceId);
}

std::shared_ptr<Material> ResourceManager::LoadMaterial(std::string_view path) {
    return Resources::Load<Material>(path);
}

std::shared_ptr<Material> ResourceManager::defaultMaterial() {
    const auto material = std::make_shared<Material>();
    material->name = "UI/Default";
    material->blend = Blend::Alpha;
    material->lit = false;
    return material;
}

std::shared_ptr<Sprite> ResourceManager::GetSpriteFromIconFolder(std::string_view path) {
    // Every dot is replaced, so "Item.Gold" becomes "Art/Icons/Item/Gold". A file extension has to
    // be left off, as its dot would turn into a folder too.
    std::string fullPath = fmt::format("Art/Icons/{}", path);
    std::ranges::replace(fullPath, '.', '/');
    return GetSpriteFromResourceFolder(fullPath);
}

std::shared_ptr<Sprite> ResourceManager::GetSpriteFromResourceFolder(std::string_view path) {
    return Resources::Load<Sprite>(path);
}

} // namespace velmora
