/*
 * Compiles a pattern once with PCRE2 and runs it over the caller's text. Matches calls Find again
 * and again, moving the start behind the last match, while IsMatch needs a single call. An empty
 * Match is how Find reports that nothing was found, since a successful one holds at least the
 * whole match.
 */
#include "game/utility/Regex.h"

// Must precede the include: it selects the 8-bit functions, whose code type the header declares.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>
#include <stdexcept>

#include "game/utility/Format.h"

namespace velmora {
namespace {

// An empty view may point nowhere, which PCRE2 does not take.
PCRE2_SPTR CodeUnits(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : "");
}

std::string RegexErrorText(int code) {
    std::array<PCRE2_UCHAR, 256> text{};
    pcre2_get_error_message(code, text.data(), text.size());
    return reinterpret_cast<const char*>(text.data());
}

} // namespace

Regex::Regex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_.reset(pcre2_compile(CodeUnits(pattern), pattern.size(), PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF,
                              &error, &offset, nullptr),
                pcre2_code_free);
    if (!code_)
        throw std::invalid_argument(Format("Bad pattern at offset {0}: {1}", offset, RegexErrorText(error)));
}

std::vector<Regex::Match> Regex::Matches(std::string_view text) const {
    std::vector<Match> matches;
    for (size_t start = 0; start <= text.size();) {
        Match match = Find(text, start);
        if (match.empty())
            break;
        // An empty match would be found again at the same place, so the start moves by at least
        // one byte. For x* over "ab" there are empty matches at 0, 1 and 2; then start is 3 and
        // the loop ends.
        start = static_cast<size_t>(match[0].data() - text.data()) + std::max<size_t>(match[0].size(), 1);
        matches.push_back(std::move(match));
    }
    return matches;
}

Regex::Match Regex::Find(std::string_view text, size_t start) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code_.get(), nullptr), pcre2_match_data_free);
    const int found = pcre2_match(code_.get(), CodeUnits(text), text.size(), start, 0, data.get(), nullptr);
    if (found == PCRE2_ERROR_NOMATCH)
        return {};
    if (found < 0)
        throw std::runtime_error("Matching failed: " + RegexErrorText(found));

    // One slot for each group of the pattern, though PCRE2 counts only up to the last group that
    // took part. For (a)|(b) on "a", `found` is 2 and the third slot stays empty.
    Match match(pcre2_get_ovector_count(data.get()));
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    for (size_t group = 0; group < static_cast<size_t>(found); ++group) {
        const PCRE2_SIZE begin = bounds[2 * group];
        if (begin != PCRE2_UNSET)
            match[group] = text.substr(begin, bounds[2 * group + 1] - begin);
    }
    return match;
}

} // namespace velmora
