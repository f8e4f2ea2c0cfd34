#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares a scoped enumeration and its names in one list: ENGINE_ENUM(Grade, none = -1, common, rare).
/// A value is an integer, `1 << n` or an earlier name. A trailing underscore is not part of a name, so
/// `default_` reads "default".
#define ENGINE_ENUM(Name, ...) ENGINE_ENUM_WITH(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...) ENGINE_ENUM_WITH(friend, Name, __VA_ARGS__)

#define ENGINE_ENUM_WITH(linkage, Name, ...) \
    enum class Name : int; \
    linkage const ::engine::EnumNames& NamesOf(Name) { \
        static const ::engine::EnumNames names(#Name, #__VA_ARGS__); \
        return names; \
    } \
    enum class Name : int { __VA_ARGS__ }

namespace engine {

/// The names and values of one enumeration, in declared order.
struct EnumNames {
    struct Entry {
        std::string_view name;
        int value;
    };

    EnumNames(std::string_view typeName, std::string_view declaration);

    /// The first name of the value, or its number when it has none.
    std::string NameOf(int value) const;
    /// Reads a name or a decimal number.
    std::optional<int> Parse(std::string_view text, bool ignoreCase) const;

    std::string_view typeName;
    std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    NamesOf(value);
};

template <NamedEnum E> std::string EnumName(E value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E> std::optional<E> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const std::optional<int> value = NamesOf(E{}).Parse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumNames::Entry& entry : NamesOf(E{}).entries)
        values.push_back(static_cast<E>(entry.value));
    return values;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

} // namespace engine
