#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Enums.h"

namespace velmora {

namespace VLUtility {

/// A number of a skill or card as descriptions show it: in its notation, and coloured.
std::string GetSkillValueFormatString(float value, NotationType notation);
/// A text that is not a number counts as 0.
std::string GetSkillValueFormatString(std::string_view value, NotationType notation);

} // namespace VLUtility

/// The formatted value that a token's second part names, "value1" to "value3"; empty for any other part.
std::string FormatNamedValue(std::string_view name, const auto& values, const auto& notations) {
    if (name == "value1")
        return VLUtility::GetSkillValueFormatString(values.value1, notations.value1Notation);
    if (name == "value2")
        return VLUtility::GetSkillValueFormatString(values.value2, notations.value2Notation);
    if (name == "value3")
        return VLUtility::GetSkillValueFormatString(values.value3, notations.value3Notation);
    return "";
}

/// Answers a token such as "[damage.value1]", given whole and as the parts between its dots, with the text to show.
using TokenResolver =
    std::function<std::optional<std::string>(const std::string& token, const std::vector<std::string>& parts)>;

/// Replaces every bracketed token of a description. One token without an answer empties the whole text.
std::string FillDescriptionTokens(const std::string& text, const TokenResolver& resolve);

} // namespace velmora
