#pragma once

#include "game/battle/BattleInfo.h"
#include "game/utility/SerializableDictionary.h"

namespace velmora {

/// The two sides of a simulator battle, written as JSON on a scene object of the same name.
class SkillEditorBattleInfo : public Component {
public:
    std::string allyUnitsJson;
    std::string enemyUnitsJson;
    StringDictionary allyPresetDic;
    StringDictionary enemyPresetDic;

    ENGINE_FIELDS(allyUnitsJson, enemyUnitsJson, allyPresetDic, enemyPresetDic);

    std::vector<BattleUnitInfo> GetAllyUnitInfoByJson() const { return GetUnitInfoByJson(allyUnitsJson); }
    std::vector<BattleUnitInfo> GetEnemyUnitInfoByJson() const { return GetUnitInfoByJson(enemyUnitsJson); }
    /// Throws for a text that is no list of units.
    static std::vector<BattleUnitInfo> GetUnitInfoByJson(std::string_view jsonString);
    /// The same list, laid out for reading.
    static std::string GetIndentedString(std::string_view jsonString);

    static float GetRotY(ObjectHandle t) { return EulerAngles(t->Rotation()).y; }
    static Quat GetRot(float rotY) { return Euler(0, rotY, 0); }
};

} // namespace velmora
