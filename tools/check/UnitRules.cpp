/*
 * Offers the topic "units", which checks the unit table and the tables that units grow by.
 * CheckUnit sees each row and stops early for units that cannot battle; only playable heroes go on
 * to CheckHeroAssets. After the rows come ids that must exist, and last the sizes of the star,
 * grade, health and stat tables.
 */
#include "check/ContentCheck.h"

#include "game/record/GeneratedReward.h"

namespace velmora {

namespace {

// Runs only for units that CheckUnit has found able to battle and playable, so other units need no
// descriptions, skill icon or soul stone.
void CheckHeroAssets(const UnitData& hero, const Subject& row) {
    for (const char* prefix : {"unit.desc.short.", "unit.desc.long."})
        row.ExpectText(prefix + hero.strId);
    for (const char* prefix : {"Unit_short/", "Unit_long/", "skill/skill_"})
        row.ExpectIcon(prefix + hero.strId);
    row.ExpectRow(DM::Instance->itemData, SoulStoneId(hero.strId));
    // A class of none fails, and so does a grade above legend.
    row.Expect(hero.classType != ClassType::none && hero.grade <= GradeType::legend,
               "a hero needs a class and a grade");
}

void CheckUnit(const UnitData& unit, const Subject& row) {
    const bool isEnemy = unit.unitType == UnitType::enemy;
    // An enemy needs more than 0.5, any other unit more than 0: a radius of 0.5 passes for a hero
    // and fails for an enemy.
    row.Expect(unit.sizeRadius > (isEnemy ? 0.5f : 0), "its sizeRadius is too small to reach anything");
    row.Expect(DM::Instance->unitTypeData[unit.unitBattleType]->moveable, "its type must be moveable");
    // The size and type rules above hold for every unit; names, templates and icons matter only
    // for those that battle.
    if (unit.unitBattleType == UnitBattleType::cantBattle)
        return;

    row.ExpectText("unit." + unit.strId);
    // The folder follows from the unit type, so an enemy's template has to lie below "CH/enemy/"
    // and everyone else's below "CH/playable/".
    row.ExpectTemplate((isEnemy ? "CH/enemy/" : "CH/playable/") + unit.prefabPath);
    if (unit.isBoss)
        row.ExpectIcon("Unit_short/" + unit.iconPath);
    if (IsPlayableHero(unit))
        CheckHeroAssets(unit, row);
}

void CheckUnits(ContentCheck& check) {
    const DM& tables = check.tables;
    check.ForEachRow(tables.unitData, CheckUnit);
    const Subject table = check.About(tables.unitData);
    for (const char* id : {"default", DM::CommonUnitSetSkillName})
        table.ExpectRow(tables.unitData, id);

    // The rules below read this row, so they are skipped when it is missing.
    const UnitData* standIn = table.ExpectRow(tables.unitData, "999_virtual");
    if (!standIn)
        return;
    const Subject row = check.About(tables.unitData, *standIn);
    row.Expect(tables.unitTypeData[standIn->unitBattleType]->dontDie, "its type needs dontDie");
    // Only objects of type hit set a limit. With a collisonRadius of 1.5 the unit's sizeRadius
    // must be above 0.9.
    for (const BattleInteractableData& object : tables.battleInteractableData.dataList)
        row.Expect(object.interactionType != InteractionType::hit || standIn->sizeRadius > object.collisonRadius - 0.6f,
                   "its sizeRadius is too small for heroes to reach \"{}\"", object.strId);
}

void CheckGrowth(ContentCheck& check) {
    const DM& tables = check.tables;
    const Subject stars = check.About(tables.starBaseData);
    stars.Expect(tables.starBaseData.dataList.size() == kStarStepCount, "it needs {} rows", kStarStepCount);
    // Two sources state this number, the table and the constant, and they must agree.
    stars.Expect(tables.starBaseData.S0FullCount() == kSoulStonesForDuplicateHero, "recruiting costs {} soul stones",
                 kSoulStonesForDuplicateHero);
    // The size is compared as a signed number, the same kind that ToInt gives. Too many rows fail
    // as well as too few.
    check.About(tables.gradeBaseData)
        .Expect(std::ssize(tables.gradeBaseData.dataList) == ToInt(GradeType::count), "it needs a row for every grade");
    check.ForEachRow(tables.gradeBaseData, [](const GradeBaseData& grade, const Subject& row) {
        row.Expect(grade.maxStar == StarType::s5, "the screens show five stars");
    });
    check.About(tables.defaultHpData).Expect(tables.defaultHpData.dataList.size() >= 200, "it must reach level 200");
    // These throw without their "default" rows.
    for (const StatCategory category : EnumValues<StatCategory>()) {
        // The values are dropped; asking for them is the check.
        tables.unitLevelStatData.GetStatValue(kDefaultRowId, category, 10);
        tables.unitStarStatData.GetStarValue(kDefaultRowId, category, StarType::s0);
    }
}

const ContentTopic kUnitTopic("units", {CheckUnits, CheckGrowth});

} // namespace

} // namespace velmora
