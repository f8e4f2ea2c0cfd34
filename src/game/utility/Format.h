#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "game/utility/DateTime.h"

namespace velmora {

/// A malformed pattern, or a text that does not read as what was asked for.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Anything that can fill an item of a pattern: text, a number, a bool ("True"), an enumerator (by name), a time, a
/// vector, an exception (its message) or a value with a ToString member.
class FormatArgument {
public:
    FormatArgument(std::string text) : value_(std::move(text)) {}
    FormatArgument(std::string_view text) : value_(std::string(text)) {}
    FormatArgument(const char* text) : value_(std::string(text)) {}
    FormatArgument(char character) : value_(std::string(1, character)) {}
    FormatArgument(std::same_as<bool> auto flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(std::signed_integral auto number) : value_(static_cast<int64_t>(number)) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArgument(T number) : value_(static_cast<uint64_t>(number)) {}
    FormatArgument(float number) : value_(number) {}
    FormatArgument(double number) : value_(number) {}
    FormatArgument(DateTime time) : value_(time) {}
    FormatArgument(TimeSpan span) : value_(span) {}
    FormatArgument(engine::Vec2 vector);
    FormatArgument(engine::Vec3 vector);
    FormatArgument(const std::exception& error) : FormatArgument(error.what()) {}
    template <class T>
    requires std::is_enum_v<T> FormatArgument(T value) : value_(int64_t{engine::ToInt(value)}) {
        if constexpr (engine::NamedEnum<T>)
            value_ = engine::EnumName(value);
    }
    template <class T>
    requires requires(const T& value) { value.ToString(); }
    FormatArgument(const T& value) : FormatArgument(value.ToString()) {}

    std::string Text(std::string_view format) const;

private:
    std::variant<std::string, int64_t, uint64_t, float, double, DateTime, TimeSpan> value_;
};

using FormatArguments = std::span<const FormatArgument>;

auto PackArguments(const auto&... values) {
    return std::array<FormatArgument, sizeof...(values)>{FormatArgument(values)...};
}

/// One value as text. A number takes a letter with an optional precision (D7, N0, F3, P1, E2, X2) or a picture ("00",
/// "#,0.##", "0.###E+0", "0.#%"), and rounds halves away from zero on its decimal digits. Without a format, a real
/// number is the shortest text that reads back as it.
inline std::string ToText(const FormatArgument& value, std::string_view format = {}) {
    return value.Text(format);
}

/// Format for arguments that are only known at run time.
std::string FormatList(std::string_view pattern, FormatArguments arguments);

/// Fills the items {index[,width][:format]} of a pattern; "{{" and "}}" stand for braces. A malformed item, or one
/// without an argument, throws a FormatError; surplus arguments are ignored.
template <class... Arguments> std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, PackArguments(arguments...));
}

/// The texts of a range's values with a separator between them.
std::string Join(std::string_view separator, const auto& values) {
    std::string text;
    std::string_view before;
    for (const auto& value : values) {
        text.append(before).append(ToText(value));
        before = separator;
    }
    return text;
}

/// Reads a whole text, blanks around it aside, as an int, int64_t, float, double or bool (in any letter case).
template <class T> std::optional<T> TryParse(std::string_view text);

template <class T> T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text))
        return *value;
    throw FormatError(Format("\"{0}\" is not in the expected form.", text));
}

} // namespace velmora
