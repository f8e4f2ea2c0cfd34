#pragma once

#include "game/utility/Format.h"
#include "game/utility/Prelude.h"
#include "game/utility/StringExtensions.h"

#include <algorithm>

// Helpers for lists, enumerations and any dictionary that is spelled like std::map. Missing entries are created.
namespace velmora {
namespace VLUtility {

void AddToListDictionary(auto& dictionary, const auto& key, auto item) {
    dictionary[key].push_back(std::move(item));
}

/// Leaves out a text that the key's list holds already.
void AddToStringDictionary(auto& dictionary, const std::string& key, const std::string& text) {
    auto& list = dictionary[key];
    if (std::ranges::find(list, text) == list.end())
        list.push_back(text);
}

void AddToDicDictionary(auto& dictionary, const std::string& key, const auto& secondKey, auto item) {
    dictionary[key][secondKey] = std::move(item);
}

void AddToDicStringDictionary(auto& dictionary, const std::string& key, const std::string& secondKey, auto item) {
    AddToDicDictionary(dictionary, key, secondKey, std::move(item));
}

void AddToDicIntListDictionary(auto& dictionary, const std::string& key, int secondKey, auto item) {
    AddToListDictionary(dictionary[key], secondKey, std::move(item));
}

/// Integers wrap around.
template <class Map>
void AddWithKeyCheck(Map& dictionary, const typename Map::key_type& key, typename Map::mapped_type value) {
    using Number = typename Map::mapped_type;
    Number& sum = dictionary[key];
    if constexpr (std::is_integral_v<Number>)
        sum = static_cast<Number>(static_cast<uint64_t>(sum) + static_cast<uint64_t>(value));
    else
        sum += value;
}

void VLUtility_AddCount(auto& dictionary, const std::string& key, int count) {
    AddWithKeyCheck(dictionary, key, count);
}

void VLUtility_AddCount(auto& dictionary, const std::string& key, int valueIfAbsent, int count) {
    AddWithKeyCheck(dictionary, key, dictionary.contains(key) ? count : valueIfAbsent);
}

bool AreListsEqual(const auto& a, const auto& b) {
    return std::ranges::equal(a, b);
}

/// Every selection of `k` elements that keeps the list's order, in lexicographic order of their positions.
template <class T> std::vector<std::vector<T>> Combinations(const std::vector<T>& list, int k) {
    std::vector<std::vector<T>> selections;
    if (k < 0 || k > std::ssize(list))
        return selections;
    std::vector<char> chosen(list.size());
    std::fill_n(chosen.begin(), k, true);
    do {
        std::vector<T>& selection = selections.emplace_back();
        for (size_t i = 0; i < list.size(); ++i)
            if (chosen[i])
                selection.push_back(list[i]);
    } while (std::prev_permutation(chosen.begin(), chosen.end()));
    return selections;
}

/// Reads "a, b, c"; an unknown name is skipped with a warning.
template <NamedEnum E> std::vector<E> ParseEnumList(std::string_view text) {
    std::vector<E> values;
    for (const std::string& part : StringExtensions::Split(text, ',', StringExtensions::EmptyParts::Drop)) {
        const std::string_view name = StringExtensions::Trim(part);
        if (const std::optional<E> value = ParseEnum<E>(name))
            values.push_back(*value);
        else
            engine::Log::Warning("[EnumParser] Unknown value '{}' for enum {}", name, NamesOf(E{}).typeName);
    }
    return values;
}

/// "{ a: 1, b: 2 }".
std::string ToStringEx(const auto& dictionary) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary)
        entries.push_back(Format("{0}: {1}", key, value));
    return "{ " + Join(", ", entries) + " }";
}

} // namespace VLUtility

namespace DictionaryExtensions {

/// Appends a line with the dictionary's type and a line for each entry.
void ToString(const auto& dictionary, std::string& builder) {
    builder += TypeName(typeid(dictionary)) + '\n';
    for (const auto& [key, value] : dictionary)
        builder += Format("{0} : {1}\n", key, value);
}

} // namespace DictionaryExtensions

namespace Enums {

/// All values in ascending order, the negative ones last.
template <NamedEnum E> std::vector<E> Get() {
    std::vector<E> values = EnumValues<E>();
    std::ranges::sort(values, {}, [](E value) { return static_cast<unsigned>(value); });
    return values;
}

/// Ignores case; throws for a text that names no value.
template <NamedEnum E> E Parse(std::string_view text) {
    if (const std::optional<E> value = ParseEnum<E>(text, true))
        return *value;
    throw std::invalid_argument(Format("\"{0}\" is no value of {1}.", text, NamesOf(E{}).typeName));
}

} // namespace Enums
} // namespace velmora
