#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A character with the style that the tags around it give it.
struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color;
    int link = -1; // An index into RichText::links.
    bool bold = false;
    bool underlined = false;
};

/// A text with its tags resolved: <color=#RRGGBB[AA]>, <size=30>, <size=80%>, <link="id">, <b>, <u> and <br>.
/// Anything else in angle brackets is ordinary text.
struct RichText {
    static RichText Parse(std::string_view source, float size);
    static RichText Plain(std::string_view source, float size);

    /// The characters without their styles.
    std::string ToString() const;

    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;
};

} // namespace engine
