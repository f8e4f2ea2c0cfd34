/*
 * Checks how skill files turn into node data and how skill parameters compare and convert.
 * ParseSkillSaveData picks the data class by "$type", starts from that class's defaults and lays
 * the members of the file over them. The parameter tests build SkillParamData directly and need
 * neither a file nor a battle.
 */
#include "game/battle/skill/SkillSaveData.h"

#include "game/battle/skill/VLFileManager.h"
#include "game/battle/skill/node/BattleSkillNode_Effect.h"
#include "game/battle/skill/node/BattleSkillNode_SkillEnd.h"
#include "game/battle/skill/node/SkillNodeData_BattleAction.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using Operator = SkillNodeData::ConditionOperator;
using Type = SkillParamData::Type;

TEST(SkillFile, EachNodeClassHasItsOwnDefaultsUnderTheMembersOfTheFile) {
    // Whatever follows the comma in "$type" is ignored, and so are members that the class does not
    // know. The last node has no "$type" at all and still yields an entry.
    const auto skill = VLFileManager::ParseSkillSaveData(R"({"nodes": [
        {"$type": "SkillNodeData_SkillEnd, AnyModule", "notAMember": 1},
        {"$type": "SkillNodeData_Effect", "startTime": 0.25, "createPos": {"x": 1, "y": 2, "z": 3}},
        {"$type": "SkillNodeData_BattleAction"},
        {"$type": "SkillNodeData_BattleAction", "battleActionType": "stun", "overrideSkillValue": {}},
        {}]})");
    const auto& nodes = skill->nodes;

    EXPECT_EQ(nodes[0]->nodeType, SkillNodeType::SkillEnd);
    EXPECT_EQ(nodes[0]->startTime, 2);
    const auto& effect = dynamic_cast<SkillNodeData_Effect&>(*nodes[1]);
    EXPECT_EQ(effect.startTime, 0.25f);
    EXPECT_EQ(effect.createPos, Vec3(1, 2, 3));
    EXPECT_FALSE(effect.destroyWithSkillEnd);
    // A missing override stays empty, while an empty object yields one filled with defaults. Code
    // that reads it must tell the two apart.
    EXPECT_FALSE(dynamic_cast<SkillNodeData_BattleAction&>(*nodes[2]).overrideSkillValue);
    EXPECT_EQ(dynamic_cast<SkillNodeData_BattleAction&>(*nodes[3]).overrideSkillValue.value().duration, "0");
    EXPECT_EQ(nodes[4]->triggerType, SkillNodeData::TriggerType::SkillStarting);
}

TEST(SkillFile, DamagedFilesThrowAndEmptyOnesGiveNothing) {
    // Broken JSON, an unknown node class and a member of the wrong type, in that order.
    for (const char* text :
         {"{", R"({"nodes": [{"$type": "SkillNodeData_Teleport"}]})", R"({"nodes": [{"startTime": []}]})"})
        EXPECT_THROW(VLFileManager::ParseSkillSaveData(text), JsonError) << text;
    // Null and blank text are no errors but give a null pointer, so a caller has to check the
    // result before using it.
    EXPECT_EQ(VLFileManager::ParseSkillSaveData("null"), nullptr);
    EXPECT_EQ(VLFileManager::ParseSkillSaveData(" "), nullptr);
}

TEST(SkillParam, ConditionsCompareByTheTypeOfTheParameter) {
    // In floats 0.7 - 0.6 falls just short of 0.1, so Equal needs a tolerance. Strings know
    // equality with regard to case but no order, hence "b" is not greater than "a". Booleans
    // ignore case and outer blanks, but "1" does not stand for true.
    const struct {
        SkillParamData param;
        Operator comparison;
        std::string text;
        bool holds;
    } cases[] = {
        {{.type = Type::INT, .i = 2}, Operator::GreaterOrEqual, "2", true},
        {{.type = Type::INT, .i = 2}, Operator::NotEqual, "2.5", false},
        {{.type = Type::FLOAT, .f = 0.7f - 0.6f}, Operator::Equal, "0.1", true},
        {{.type = Type::STRING, .s = "b"}, Operator::GreaterThan, "a", false},
        {{.type = Type::STRING, .s = "b"}, Operator::NotEqual, "B", true},
        {{.type = Type::BOOL, .b = true}, Operator::Equal, " TRUE ", true},
        {{.type = Type::BOOL, .b = true}, Operator::Equal, "1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.param.EvaluateCondition(c.comparison, c.text), c.holds) << c.text;
}

TEST(SkillParam, FloatsRoundHalvesToEvenAndLettersDoNotConvert) {
    // The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments. Rounding halves upward would give 3 here and fail.
    EXPECT_EQ((SkillParamData{.type = Type::FLOAT, .f = 2.5f}.As<int>()), 2);
    EXPECT_EQ((SkillParamData{.type = Type::FLOAT, .f = 3.5f}.As<int>()), 4);
    EXPECT_EQ((SkillParamData{.type = Type::STRING, .s = "abc"}.As<float>()), std::nullopt);
}

} // namespace

} // namespace velmora
