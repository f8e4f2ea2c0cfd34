/*
 * Offers the topic "texts", which compares the English and Korean of each text and formats both as
 * a trial. A row with random variants is checked variant by variant, with the problems under the
 * row's own id.
 */
#include "check/ContentCheck.h"

#include "game/utility/Format.h"
#include "game/utility/Regex.h"

#include <set>

namespace velmora {

namespace {

// Being a set, it ignores order and repeats: "{1} {0} {0:N0}" and "{0} {1}" both give 0 and 1, so
// a language may place its numbers freely.
std::set<std::string_view> PlaceholdersOf(std::string_view text) {
    static const Regex placeholder(R"(\{(\d+)[,:}])");
    std::set<std::string_view> numbers;
    for (const Regex::Match& match : placeholder.Matches(text))
        numbers.insert(match[1]);
    return numbers;
}

void CheckTranslation(const StringData& text, const Subject& row) {
    // Two empty texts pass, one empty text does not. The return protects the dereferences below.
    if (!row.Expect(text.English && text.Korean && text.English->empty() == text.Korean->empty(),
                    "it needs both English and Korean"))
        return;
    row.Expect(PlaceholdersOf(*text.English) == PlaceholdersOf(*text.Korean), "its languages have other placeholders");
    // Ten arguments serve the placeholders 0 to 9. The result is dropped, as only an exception or
    // a logged error counts.
    const std::vector<FormatArgument> arguments(10, 1);
    row.Try([&] { FormatList(*text.English + *text.Korean, arguments); });
}

void CheckTexts(ContentCheck& check) {
    for (const StringData& text : check.tables.stringData.dataList) {
        const Subject row = check.About("text \"" + text.strId + "\"");
        // A row without variants is checked as a list of one, itself; otherwise only its variants
        // are checked.
        for (const StringData& variant : text.randomString.empty() ? std::span(&text, 1) : text.randomString)
            CheckTranslation(variant, row);
    }
    const Subject texts = check.About("text");
    if (const StringData* suffixes = texts.ExpectRow(check.tables.stringData, "countUnit_local"))
        texts.Expect(suffixes->Japanese && suffixes->ChineseTraditional,
                     "\"countUnit_local\" needs Japanese and traditional Chinese too");
}

const ContentTopic kTextTopic("texts", {CheckTexts});

} // namespace

} // namespace velmora
