#pragma once

#include "game/services/ResourceContainer.h"

namespace engine {
struct Material;
struct Sprite;
} // namespace engine

namespace velmora {

enum class BattleType : int;
enum class GradeType : int;
struct SkillSaveData;

/// Makes scene objects from templates and pools those of battles: one pool set for the lobby's battle and one
/// for all others, chosen by the battle's type. It also holds every skill's definition, and serves sprites,
/// materials and grade colours. A missing template is logged and gives no object.
class ResourceManager : public Handled {
public:
    static constexpr std::string_view DamageEffectpath = "Effect/DamageEffect";

    static inline Handle<ResourceManager> Instance;

    ResourceManager();

    /// A pooled object keeps the parent it waited under; a new one goes under the unit root.
    ObjectHandle CreateObjectByPath(BattleType battle, std::string_view path);
    ObjectHandle CreateObjectByStrId(BattleType battle, const std::string& unitId);
    ObjectHandle CreateUnitObject(BattleType battle, int instanceId, const std::string& unitId);
    ObjectHandle CreateUnitObject(BattleType battle, const std::string& unitId);
    ObjectHandle CreateBattleObject(BattleType battle, std::string_view prefabPath);
    ObjectHandle CreateMissileObject(BattleType battle, std::string_view prefabPath);
    ObjectHandle CreateObjectOnUnitByPath(BattleType battle, ObjectHandle parent, std::string_view path);
    ObjectHandle CreateBattlePosition(BattleType battle, const std::string& name);
    ObjectHandle CreateInteractableObj(BattleType battle, const std::string& path);
    /// `active` applies to a pooled effect only; a new one is as its template says.
    ObjectHandle CreateEffectObject(BattleType battle, std::string_view path, ObjectHandle parent = {},
                                    bool active = true);
    ObjectHandle CreateColliderObject(BattleType battle, std::string_view path, ObjectHandle parent = {});
    ObjectHandle CreateRewardObject(BattleType battle, std::string_view path, ObjectHandle parent = {});
    ObjectHandle CreateDamageEffect(BattleType battle, Vec3 position);

    /// These deactivate the object and keep it for the next use; all accept one that is gone.
    void RetrunObj(BattleType battle, std::string_view path, ObjectHandle object);
    void ReturnUnitObj(BattleType battle, const std::string& unitId, ObjectHandle object);
    void ReturnBattleObj(BattleType battle, std::string_view prefabPath, ObjectHandle object);
    void ReturnMissileObject(BattleType battle, std::string_view prefabPath, ObjectHandle object);
    void ReturnBattlePosition(BattleType battle, const std::string& name, ObjectHandle object);
    void ReturnInteractableObj(BattleType battle, const std::string& path, ObjectHandle object);
    void ReturnEffectObj(BattleType battle, std::string_view path, ObjectHandle object, bool forUnitOnUI = false);
    void ReturnColliderObj(BattleType battle, std::string_view path, ObjectHandle object);
    void ReturnRewardObj(BattleType battle, std::string_view path, ObjectHandle object);
    void ReturnDamageEffect(BattleType battle, ObjectHandle object);

    ResourceContainer& GetContainer(BattleType battle);
    void DestroyDungeonResources(BattleType battle);
    void CleanUp();

    ObjectHandle CreateVirutalCat(BattleType battle, Vec3 position, Quat rotation);
    static void ReturnVirtualCat(ObjectHandle cat);
    static ObjectHandle CreateVirtualChildCat(ObjectHandle parent);
    /// Models for windows, on the layer "UnitOnUI". They are not pooled: end them with DestroyObj.
    static ObjectHandle CreateObjectForUIByPath(ObjectHandle parent, std::string_view path);
    static ObjectHandle CreateObjectForUI(ObjectHandle parent, const std::string& unitId);
    static ObjectHandle CreateUnitObjectForUI(ObjectHandle parent, const std::string& unitId);
    static void DestroyObj(ObjectHandle object);
    static ObjectHandle Load(std::string_view path, ObjectHandle parent);
    static ObjectHandle LoadMap(const std::string& path, ObjectHandle parent);
    static ObjectHandle CreateMiniObjectPoolOriginalItem(std::string_view path, ObjectHandle parent);
    static std::string GetUnitPrefabPath(const std::string& unitId);
    static std::string GetUnitName(int instanceId, const std::string& unitId);

    static std::shared_ptr<Material> LoadMaterial(std::string_view path);
    /// A new plain interface material at each call.
    static std::shared_ptr<Material> defaultMaterial();
    /// Below "Art/Icons/"; dots in the path stand for folders.
    static std::shared_ptr<Sprite> GetSpriteFromIconFolder(std::string_view path);
    static std::shared_ptr<Sprite> GetSpriteFromResourceFolder(std::string_view path);
    Color GetGradeColor(GradeType grade) const { return gradeColorDic_.at(grade); }
    Color GetGradeBackPatternColor(GradeType grade) const { return gradeBackPatternColorDic_.at(grade); }
    /// None for an unknown set or skill.
    std::shared_ptr<SkillSaveData> GetSkillNodes(const std::string& skillSetName, const std::string& skillName) const;

    std::shared_ptr<Material> grayScaleMaterial;
    ResourceContainer container_Dungeon{"Dungeon"};
    ResourceContainer container_Lobby{"Lobby"};

private:
    void LoadSkillDefinitions();
    void LoadGradeColors();

    std::map<std::string, std::map<std::string, std::shared_ptr<SkillSaveData>>> skillNodeDataDic_;
    std::map<GradeType, Color> gradeColorDic_;
    std::map<GradeType, Color> gradeBackPatternColorDic_;
};

} // namespace velmora
