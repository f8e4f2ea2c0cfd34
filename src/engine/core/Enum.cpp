/*
 * Turns the text of an enumeration's declaration into a table of names and values, and looks
 * entries up both ways. The constructor reads the list from left to right, so a value can refer to
 * names before it.
 */
#include "engine/core/Enum.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "12a" gives none, and so does an overflow.
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

int EvaluateEnumerator(const EnumNames& earlier, std::string_view text) {
    // "1 << 3" is split into "1 " and " 3", whose blanks BareName removes, and gives 8.
    if (const size_t shift = text.find("<<"); shift != text.npos)
        return EvaluateEnumerator(earlier, text.substr(0, shift))
               << EvaluateEnumerator(earlier, text.substr(shift + 2));
    if (const std::optional<int> value = earlier.Parse(detail::BareName(text), false))
        return *value;
    Fail("{}: cannot read the value \"{}\"", earlier.typeName, text);
}

} // namespace

// The entries are views into the declaration, so its text must outlive them; ENGINE_ENUM passes
// string literals.
EnumNames::EnumNames(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    int next = 0;
    for (const std::string_view item : detail::SplitNames(declaration)) {
        const size_t equals = item.find('=');
        const int value = equals == item.npos ? next : EvaluateEnumerator(*this, item.substr(equals + 1));
        entries.push_back({detail::BareName(item.substr(0, equals)), value});
        // After none = -1 the next name gets 0. Adding as unsigned avoids signed overflow after
        // the largest int.
        next = static_cast<int>(static_cast<unsigned>(value) + 1);
    }
}

std::string EnumNames::NameOf(int value) const {
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    return entry != entries.end() ? std::string(entry->name) : std::to_string(value);
}

std::optional<int> EnumNames::Parse(std::string_view text, bool ignoreCase) const {
    auto entry = std::ranges::find(entries, text, &Entry::name);
    // An exact match goes first, so names that differ only in case stay distinct.
    if (entry == entries.end() && ignoreCase)
        entry = std::ranges::find_if(entries, [text](const Entry& e) { return SameIgnoringCase(e.name, text); });
    return entry != entries.end() ? entry->value : ParseDecimal(text);
}

} // namespace engine
