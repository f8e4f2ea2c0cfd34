#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct pcre2_real_code_8;

namespace velmora {

/// A compiled regular expression over UTF-8 text, in which letters, digits and word boundaries are Unicode's. Bytes
/// that are not UTF-8 match nothing. A malformed pattern throws.
class Regex {
public:
    /// The whole match, then each group; views into the searched text, empty for a group that took no part.
    using Match = std::vector<std::string_view>;

    explicit Regex(std::string_view pattern);

    bool IsMatch(std::string_view text) const { return !Find(text, 0).empty(); }
    std::vector<Match> Matches(std::string_view text) const;

private:
    Match Find(std::string_view text, size_t start) const;

    std::shared_ptr<pcre2_real_code_8> code_;
};

} // namespace velmora
