/*
 * Takes one line apart from the front: each read cuts its word off `left_`, a view into the
 * caller's text, which must therefore outlive the object.
 */
#include "drive/ScriptLine.h"

#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"

#include <utility>

namespace velmora {

ScriptLine::ScriptLine(std::string_view text) : left_(StringExtensions::Trim(text)) {}

std::string ScriptLine::Word(std::string_view what) {
    const std::string_view all = left_;
    // Rest() empties `left_`, so what follows this word is recovered from the copy in `all`.
    const std::string word = Rest(what).substr(0, all.find_first_of(" \t"));
    left_ = StringExtensions::Trim(all.substr(word.size()));
    return word;
}

std::string ScriptLine::Rest(std::string_view what) {
    if (AtEnd())
        Fail("{} is missing", what);
    return std::string(std::exchange(left_, {}));
}

double ScriptLine::Number(std::string_view what) {
    const std::string word = Word(what);
    const std::optional<double> number = TryParse<double>(word);
    // Also refuses 1e39, which a double can hold but a float cannot.
    if (!number || !std::isfinite(static_cast<float>(*number)))
        Fail("{} must be a number, not \"{}\"", what, word);
    return *number;
}

float ScriptLine::Seconds(std::optional<float> usual) {
    const float seconds = AtEnd() && usual ? *usual : static_cast<float>(Number("the time"));
    if (seconds < 0)
        Fail("the time must not be negative");
    return seconds;
}

Vec2 ScriptLine::Point() {
    // Braces evaluate from left to right, so X is read first.
    return Vec2{Number("X"), Number("Y")};
}

} // namespace velmora
