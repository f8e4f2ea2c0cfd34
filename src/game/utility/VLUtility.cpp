/*
 * Turns short texts and masks into values the game can use, and back. The text helpers build new
 * strings and leave their input alone. FormatCustomTags also depends on the device's time zone and
 * the current nickname, so its result can differ between calls.
 */
#include "game/utility/VLUtility.h"

#include "game/utility/BuildInfo.h"
#include "game/utility/Format.h"
#include "game/utility/Regex.h"
#include "game/utility/StringExtensions.h"
#include "game/utility/UtilityLinks.h"

namespace velmora::VLUtility {

std::string GetVersionName() {
    return std::string(kAppVersion);
}

int GetVersionCode() {
    int code = 0;
    // Every part gets two decimal digits, so a part after the first must stay below 100 or it
    // carries into the one before: 1.2.3 runs through 1, 102 and 10203.
    for (const std::string& part : StringExtensions::Split(GetVersionName(), '.'))
        code = code * 100 + Parse<int>(part);
    return code;
}

std::string FormatCustomTags(std::string_view text) {
    std::string formatted(text);
    if (text.find("<utc=") != text.npos) {
        static const Regex kTimeTag(R"re(<utc="(\d{4}/\d{2}/\d{2} \d{2}:\d{2})"\s*/>)re");
        for (const Regex::Match& tag : kTimeTag.Matches(text))
            if (const std::optional<DateTime> time = DateTime::TryParse(tag[1]))
                formatted = StringExtensions::Replace(formatted, tag[0], time->ToLocalTime().ToString("G"));
    }
    if (formatted.find("<name>") == formatted.npos)
        return formatted;
    // The nickname goes in last, so a time tag spelled inside it is not expanded.
    const std::string nickname = UtilityLinks::Nickname();
    return StringExtensions::Replace(formatted, "<name>", nickname.empty() ? "user" : nickname);
}

std::map<DeviceLanguage, std::string> ParseByLanguage(std::string_view text) {
    using enum DeviceLanguage;
    std::map<DeviceLanguage, std::string> texts;
    for (const auto language :
         {Korean, English, Japanese, ChineseSimplified, ChineseTraditional, Spanish, Portuguese}) {
        const std::string openingTag = Format("<{0}>", language);
        const size_t opening = text.find(openingTag);
        const size_t closing = text.find(Format("</{0}>", language));
        // A missing opening tag is npos, the largest size_t, so this test rejects it as well and
        // the language gets no entry.
        if (closing != text.npos && opening < closing)
            texts[language] = text.substr(0, closing).substr(opening + openingTag.size());
    }
    return texts;
}

std::string GetValidatedUserName(std::string_view nickname) {
    static const Regex kLettersAndDigits(R"([\p{L}\p{Nd}]+)");
    std::string kept;
    for (const Regex::Match& run : kLettersAndDigits.Matches(nickname))
        kept += run[0];
    return kept;
}

std::vector<GuildTagType> GetGuildTagTypeList(int16_t mask) {
    std::vector<GuildTagType> tags;
    // Bits from count upwards are ignored. Mask 5 has bits 0 and 2, which gives AttendEveryDay and
    // TopRank.
    for (int bit = 0; bit < ToInt(GuildTagType::count); ++bit)
        if (mask >> bit & 1)
            tags.push_back(static_cast<GuildTagType>(bit));
    return tags;
}

int16_t GetGuildTagMask(const std::vector<GuildTagType>& tags) {
    uint32_t mask = 0;
    // The value none is -1, and -1 & 31 selects bit 31, which the cast to 16 bits drops, so none
    // adds nothing.
    for (const GuildTagType tag : tags)
        mask |= 1u << (ToInt(tag) & 31);
    return static_cast<int16_t>(mask);
}

} // namespace velmora::VLUtility
