/*
 * Keeps, changes and compares a skill parameter whose type decides which of its four value fields
 * counts. Operands of another type are first converted to that type, and a failed conversion
 * leaves the parameter as it was. Sums and products end in SetValue, and conditions use it to read
 * their operand, so all of them follow the same conversion rules.
 */
#include "game/battle/skill/SkillParamData.h"

#include "game/utility/Format.h"

namespace velmora {
namespace {

using Operator = SkillParamData::Operator;

template <class T> std::optional<T> Convert(const SkillParamData::AnyValue& value) {
    return std::visit(
        []<class From>(const From& from) -> std::optional<T> {
            // The string and float cases must come before the plain cast. A float becomes an int
            // by rounding, 2.6 to 3, but only if its magnitude is below 2^31; NaN fails that
            // comparison too and gives none.
            if constexpr (std::is_same_v<From, std::monostate>)
                return std::nullopt;
            else if constexpr (std::is_same_v<From, std::string>)
                return TryParse<T>(from);
            else if constexpr (std::is_same_v<From, float> && std::is_same_v<T, int>)
                return std::abs(from) < 2147483648.f ? std::optional(RoundToInt(from)) : std::nullopt;
            else
                return static_cast<T>(from);
        },
        value);
}

std::string AsText(const SkillParamData::AnyValue& value) {
    return std::visit(
        []<class From>(const From& from) -> std::string {
            if constexpr (std::is_same_v<From, std::monostate>)
                return {};
            else
                return Format("{0}", from);
        },
        value);
}

// Without a value the field is assigned to itself, so it stays unchanged.
template <class T> bool Assign(T& field, std::optional<T> value) {
    field = value.value_or(field);
    return value.has_value();
}

template <class Operation> bool Combine(SkillParamData& param, const std::string& text, Operation operation) {
    using enum SkillParamData::Type;
    if (param.type == INT) {
        const std::optional<int> operand = TryParse<int>(text);
        // Worked out in double, so that two large ints cannot overflow int arithmetic before the
        // result is truncated.
        return operand && param.SetValue(TruncateToInt(operation(double(param.i), double(*operand))));
    }
    if (param.type == FLOAT) {
        const std::optional<float> operand = TryParse<float>(text);
        return operand && param.SetValue(operation(param.f, *operand));
    }
    // The operation plays no part here: both Add and Mul append to a string, "ab" and "c" giving
    // "abc", and replace a bool by the converted text.
    return param.SetValue(param.type == STRING ? param.s + text : text);
}

// Any operator other than Equal and NotEqual yields false, so ordering strings or bools never
// holds.
bool CompareEquality(bool equal, Operator comparison) {
    return comparison == Operator::Equal ? equal : comparison == Operator::NotEqual && !equal;
}

// Equality is passed in because floats are equal within a tolerance. The ordering operators
// compare exactly, so two nearly equal floats can satisfy both Equal and LessThan.
template <class T> bool CompareNumbers(T left, T right, bool equal, Operator comparison) {
    switch (comparison) {
    case Operator::GreaterThan: return left > right;
    case Operator::LessThan: return left < right;
    case Operator::GreaterOrEqual: return left >= right;
    case Operator::LessOrEqual: return left <= right;
    default: return CompareEquality(equal, comparison);
    }
}

} // namespace

SkillParamData::AnyValue SkillParamData::Value() const {
    switch (type) {
    case Type::INT: return i;
    case Type::STRING: return s;
    case Type::FLOAT: return f;
    case Type::BOOL: return b;
    }
    return {};
}

template <class T> std::optional<T> SkillParamData::As() const {
    return Convert<T>(Value());
}

// The body of As is visible only in this file, so a further result type needs its own line here.
template std::optional<bool> SkillParamData::As() const;
template std::optional<int> SkillParamData::As() const;
template std::optional<float> SkillParamData::As() const;

bool SkillParamData::SetValue(const AnyValue& value) {
    switch (type) {
    case Type::INT: return Assign(i, Convert<int>(value));
    // Always succeeds: an empty value becomes an empty string.
    case Type::STRING: return Assign(s, std::optional(AsText(value)));
    case Type::FLOAT: return Assign(f, Convert<float>(value));
    case Type::BOOL: return Assign(b, Convert<bool>(value));
    }
    return false;
}

bool SkillParamData::Add(const std::string& text) {
    return Combine(*this, text, std::plus());
}

bool SkillParamData::Mul(const std::string& text) {
    return Combine(*this, text, std::multiplies());
}

// The text is read as the parameter's own type: an INT of 10 is greater than "9", though as text
// it would sort before it. Text that does not convert makes every operator false, NotEqual
// included.
bool SkillParamData::EvaluateCondition(Operator comparison, const std::string& text) const {
    SkillParamData other{.type = type};
    if (!other.SetValue(text))
        return false;
    switch (type) {
    case Type::INT: return CompareInt(i, other.i, comparison);
    case Type::STRING: return CompareString(s, other.s, comparison);
    case Type::FLOAT: return CompareFloat(f, other.f, comparison);
    case Type::BOOL: return CompareBool(b, other.b, comparison);
    }
    return false;
}

bool SkillParamData::CompareInt(int left, int right, Operator comparison) {
    return CompareNumbers(left, right, left == right, comparison);
}

bool SkillParamData::CompareFloat(float left, float right, Operator comparison) {
    return CompareNumbers(left, right, Approximately(left, right), comparison);
}

bool SkillParamData::CompareString(const std::string& left, const std::string& right, Operator comparison) {
    return CompareEquality(left == right, comparison);
}

bool SkillParamData::CompareBool(bool left, bool right, Operator comparison) {
    return CompareEquality(left == right, comparison);
}

} // namespace velmora
