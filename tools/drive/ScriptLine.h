#pragma once

#include "game/utility/Prelude.h"

namespace velmora {

/// One line of a script, read word by word. A word that is missing or of the wrong kind throws.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool AtEnd() const { return left_.empty(); }
    /// `what` names the word in the error.
    std::string Word(std::string_view what);
    /// All that is left, blanks included.
    std::string Rest(std::string_view what);
    double Number(std::string_view what);
    /// Not negative; `usual` when the line has ended.
    float Seconds(std::optional<float> usual = {});
    Vec2 Point();

private:
    std::string_view left_;
};

} // namespace velmora
