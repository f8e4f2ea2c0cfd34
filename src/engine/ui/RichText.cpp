/*
 * Turns marked-up text into a flat row of characters that each carry their own style. Parse cuts
 * the source at angle brackets and hands TagReader plain stretches and tag bodies in turn; the
 * reader stamps its current style on each character it appends. Colours and sizes are stacks with
 * the default at the bottom, while bold, underline and link are single values. Plain uses the same
 * reader but looks for no tags.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/Utf8.h"

#include <charconv>

namespace engine {
namespace {

std::optional<Color> ParseTagColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"red", "#FF0000"},   {"green", "#00FF00"}, {"blue", "#0000FF"},  {"yellow", "#FFEB04"},
        {"white", "#FFFFFF"}, {"black", "#000000"}, {"orange", "#FF8000"}};
    for (const auto& [name, digits] : kNamed) {
        if (value == name)
            value = digits;
    }
    return Color::Parse(value);
}

std::optional<float> ParseTagSize(std::string_view value, float baseSize) {
    const bool percent = value.ends_with('%');
    if (percent)
        value.remove_suffix(1);
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must use up the whole value, so "12px" is refused. Writing the range as a negated
    // test refuses NaN as well.
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0 && size < 10000))
        return std::nullopt;
    // The range check saw the percentage itself: 150% of a base of 20 passes as 150 and gives 30.
    return percent ? baseSize * size / 100 : size;
}

// Each kind of tag nests by itself, so "<b><u>a</b>b</u>" reads as its author meant it.
class TagReader {
public:
    explicit TagReader(float size) : sizes_{size} {}

    void Append(std::string_view text) {
        for (const char32_t code : DecodeUtf8(text)) {
            // Dropping carriage returns leaves one line break for each Windows line ending.
            if (code != U'\r')
                result_.characters.push_back({code, sizes_.back(), colors_.back(), link_, bold_, underlined_});
        }
    }

    // Returns false for text that only looks like a tag.
    bool Apply(std::string_view tag) {
        if (const size_t equals = tag.find('='); equals != std::string_view::npos) {
            return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        }
        if (tag == "br")
            Append("\n");
        else if (tag == "b" || tag == "/b")
            bold_ = tag == "b";
        else if (tag == "u" || tag == "/u")
            underlined_ = tag == "u";
        else if (tag == "/color")
            Close(colors_);
        else if (tag == "/size")
            Close(sizes_);
        else if (tag == "/link")
            link_ = -1;
        else
            return false;
        return true;
    }

    RichText Take() { return std::move(result_); }

private:
    static std::string_view Unquoted(std::string_view value) {
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    static void Close(auto& stack) {
        // The bottom entry stays, so a stray closing tag changes nothing and back() has a value to
        // give.
        if (stack.size() > 1)
            stack.pop_back();
    }

    static bool Push(auto& stack, const auto& value) {
        // A value that could not be read pushes nothing, and the false result makes Parse show the
        // tag as text.
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color")
            return Push(colors_, ParseTagColor(value));
        // Percentages refer to the base at the bottom of the stack, not to the enclosing tag: with
        // a base of 20, 50% inside 200% gives 10.
        if (name == "size")
            return Push(sizes_, ParseTagSize(value, sizes_.front()));
        if (name != "link")
            return false;
        // Taken before the target is added, so it is the index of the new link. A link opened
        // inside another replaces it.
        link_ = int(result_.links.size());
        result_.links.emplace_back(value);
        return true;
    }

    RichText result_;
    std::vector<float> sizes_;
    std::vector<std::optional<Color>> colors_{std::nullopt};
    int link_ = -1;
    bool bold_ = false;
    bool underlined_ = false;
};

} // namespace

RichText RichText::Parse(std::string_view source, float size) {
    TagReader reader(size);
    // When a tag is refused, just its "<" is appended and reading goes on right behind it. In "a<3
    // <b>c" the first try is "3 <b", which fails; "3 " then follows as text and the real tag still
    // makes c bold.
    for (size_t open; (open = source.find('<')) != std::string_view::npos;) {
        reader.Append(source.substr(0, open));
        source.remove_prefix(open + 1);
        const size_t close = source.find('>');
        if (close != std::string_view::npos && reader.Apply(source.substr(0, close)))
            source.remove_prefix(close + 1);
        else
            reader.Append("<");
    }
    reader.Append(source);
    return reader.Take();
}

RichText RichText::Plain(std::string_view source, float size) {
    TagReader reader(size);
    reader.Append(source);
    return reader.Take();
}

// Gives the text without its tags; a "br" tag appears as the newline it was turned into.
std::string RichText::ToString() const {
    std::u32string codes;
    for (const StyledCharacter& character : characters)
        codes += character.code;
    return EncodeUtf8(codes);
}

} // namespace engine
