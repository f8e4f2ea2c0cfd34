#include "game/data/UnitTables.h"

#include "game/data/DM.h"
#include "game/data/TableIndexes.h"

namespace velmora {

bool UnitData::IsPlaceholder() const {
    return strId == kDefaultRowId || strId == DM::CommonUnitSetSkillName;
}

UnitDataContainer::UnitDataContainer(std::vector<UnitData> rows) : TableDataContainer(std::move(rows)) {
    for (const UnitData& unit : dataList) {
        // Placeholders are listed here but kept out of the grade lists, so picking by grade cannot
        // return one.
        unitStrIds.push_back(unit.strId);
        if (!unit.IsPlaceholder())
            unitDataByGradeDic[unit.grade].push_back(&unit);
    }
}

const UnitData* UnitDataContainer::GetData(std::string_view strId) const {
    const UnitData* unit = Find(strId);
    // The fallback row is itself required: a table without it throws here on the first unknown id.
    return unit ? unit : RequireEntry(strIdDic, kDefaultRowId, "UnitData");
}

const RowList<UnitData>* UnitDataContainer::GetUnitsByGrade(GradeType grade) const {
    const RowList<UnitData>* units = FindEntry(unitDataByGradeDic, grade);
    if (!units)
        Log::Error("unit in {} is 0!!!", EnumName(grade));
    return units;
}

UnitTypeDataContainer::UnitTypeDataContainer(std::vector<UnitTypeData> rows) : TableDataContainer(std::move(rows)) {
    IndexRows(typeDic, dataList, &UnitTypeData::unitBattleType);
}

const UnitTypeData* UnitTypeDataContainer::operator[](UnitBattleType type) const {
    return RequireEntry(typeDic, type, "UnitTypeData");
}

// The base is initialised before the member, so the first row is already in its final place when
// its address is taken. An empty table throws.
BattlePowerCoefDataContainer::BattlePowerCoefDataContainer(std::vector<BattlePowerCoefData> rows)
    : TableDataContainer_NoId(std::move(rows)), coefData(&FirstRow(*this)) {}

SkillLevelPowerCoefDataContainer::SkillLevelPowerCoefDataContainer(std::vector<SkillLevelPowerCoefData> rows)
    : TableDataContainer(std::move(rows)) {
    // No coefficient is overwritten here: the string id is made from the level, so the base has
    // already rejected a repeated level.
    for (const SkillLevelPowerCoefData& row : dataList)
        levelCoefDic[row.skillLevel] = row.coef;
}

std::string ClassBattlePowerModData::MakeStrId() const {
    return EnumName(classType);
}

ClassBattlePowerModDataContainer::ClassBattlePowerModDataContainer(std::vector<ClassBattlePowerModData> rows)
    : TableDataContainer(std::move(rows)) {
    for (const ClassBattlePowerModData& row : dataList)
        classTypeModDic[row.classType] = row.mod;
}

} // namespace velmora
