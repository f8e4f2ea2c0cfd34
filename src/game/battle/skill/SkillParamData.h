#pragma once

#include "game/battle/skill/SkillNodeData.h"

#include <optional>
#include <variant>

namespace velmora {

/// A named, typed number or text of a skill. Nodes and filters read it, and cards change it.
struct SkillParamData {
    ENGINE_NESTED_ENUM(Type, INT, STRING, FLOAT, BOOL);
    using Operator = SkillNodeData::ConditionOperator;
    using AnyValue = std::variant<std::monostate, int, float, bool, std::string>;

    std::string name;
    Type type = Type::INT;
    int i = 0;
    float f = 0;
    std::string s;
    bool b = false;

    ENGINE_FIELDS(name, type, i, f, s, b);

    AnyValue Value() const;
    /// The value as an int, a float or a bool; none when it does not convert.
    template <class T> std::optional<T> As() const;

    /// These three change nothing and return false when the operand does not suit the type.
    bool SetValue(const AnyValue& value);
    bool Add(const std::string& text);
    bool Mul(const std::string& text);

    bool EvaluateCondition(Operator comparison, const std::string& text) const;
    static bool CompareInt(int left, int right, Operator comparison);
    static bool CompareFloat(float left, float right, Operator comparison);
    static bool CompareString(const std::string& left, const std::string& right, Operator comparison);
    static bool CompareBool(bool left, bool right, Operator comparison);
};

} // namespace velmora
