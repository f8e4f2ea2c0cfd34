/*
 * Formats skill numbers as coloured text and fills the bracketed tokens of descriptions.
 * FillDescriptionTokens finds and splits the tokens, while the caller's resolver supplies the text
 * for each.
 */
#include "game/data/SkillValueText.h"

#include "game/utility/Format.h"
#include "game/utility/Regex.h"
#include "game/utility/StringExtensions.h"

namespace velmora {

namespace {

std::string InNotation(float value, NotationType notation) {
    switch (notation) {
    // Percent notations expect a fraction: 0.25 is shown as 25%.
    case NotationType::percent0: return Format("{0:0}%", value * 100);
    case NotationType::percent1: return Format("{0:0.0}%", value * 100);
    case NotationType::percent2: return Format("{0:0.00}%", value * 100);
    case NotationType::count:
    case NotationType::tick: return ToText(value, "0");
    case NotationType::decimal1: return ToText(value, "0.0");
    case NotationType::decimal2: return ToText(value, "0.00");
    default: return "-";
    }
}

} // namespace

std::string VLUtility::GetSkillValueFormatString(float value, NotationType notation) {
    return "<color=#2686FF>" + InNotation(value, notation) + "</color>";
}

std::string VLUtility::GetSkillValueFormatString(std::string_view value, NotationType notation) {
    return GetSkillValueFormatString(TryParse<float>(value).value_or(0), notation);
}

std::string FillDescriptionTokens(const std::string& text, const TokenResolver& resolve) {
    // The lazy group ends at the first "]", so "[a] and [b]" yields two tokens instead of one long
    // one.
    static const Regex tokenPattern(R"(\[(.*?)\])");
    std::string filled = text;
    for (const Regex::Match& match : tokenPattern.Matches(text)) {
        const std::string token(match[0]);
        // A doubled bracket, as in "[[damage.value1]", would leave a "[" on the first part, so it
        // is removed before the split into "damage" and "value1".
        const std::optional<std::string> value =
            resolve(token, StringExtensions::Split(StringExtensions::Replace(match[1], "[", ""), '.'));
        if (!value)
            return "";
        filled = StringExtensions::Replace(filled, token, *value);
    }
    return filled;
}

} // namespace velmora
