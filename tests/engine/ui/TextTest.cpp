/*
 * Checks text from its source to its glyphs: tags and broken bytes, line breaks, shrinking, links,
 * fonts that stand in for one another, and the outlines that glyphs are cut to. The layout tests
 * share one text in a narrow box, set its source and ask it for lines or links straight away,
 * without running a frame. Wide characters take exactly the font size of 20 here, which makes the
 * expected breaks and positions easy to work out.
 */
#include "engine/ui/Text.h"
#include "InterfaceTest.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Utf8.h"

namespace engine {

class TextTest : public InterfaceTest {
protected:
    std::vector<std::string> LinesOf(const std::string& source) {
        text->text = source;
        // Lines count characters of the text without its tags, so it is cut up as code points and
        // not as UTF-8 bytes.
        const std::u32string plain = DecodeUtf8(text->PlainText());
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : text->Lines().lines)
            lines.push_back(EncodeUtf8(plain.substr(line.begin, line.end - line.begin)));
        return lines;
    }

    /// Five full-width characters fit in a line.
    Handle<Text> text =
        Add(canvas, "text", Box(0, 0, 104, 100) + R"(, "Text": {"fontSize": 20, "alignment": "TopLeft"})")
            ->GetComponent<Text>();
};

TEST_F(TextTest, TagsAreResolvedAndWhatOnlyLooksLikeOneStays) {
    // A tag with a value that makes no sense stays as text, while a closing tag without an opening
    // one vanishes. A character cut short gives one replacement sign, and so does a stray byte.
    const std::pair<std::string, std::string> plainBySource[] = {
        {"<color=#2686FF>12%</color> more", "12% more"},
        {"<size=20>Lv</size><br>3", "Lv\n3"},
        {"1 < 2 <b>x</b> <color=nonsense> <size=-4> <", "1 < 2 x <color=nonsense> <size=-4> <"},
        {"</color></size>stray", "stray"},
        {"cut \xEA\xB3 and \x80 stray", "cut \uFFFD and \uFFFD stray"}};
    for (const auto& [source, plain] : plainBySource)
        EXPECT_EQ(RichText::Parse(source, 40).ToString(), plain);

    const RichText nested = RichText::Parse("<color=red>a<size=50%><color=#0000FF>b</color>c</size></color>d", 40);
    // The inner colour holds for "b" alone; after its end "c" is red again.
    EXPECT_EQ(nested.characters[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(nested.characters[2].color, (Color{1, 0, 0, 1}));
    // Half of the base size of 40.
    EXPECT_EQ(nested.characters[2].size, 20);
    // Outside the tags no colour is stored, which differs from storing a default one.
    EXPECT_EQ(nested.characters[3].color, std::nullopt);
}

TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(LinesOf("cats climb towers"), (Lines{"cats climb ", "towers"}));
    EXPECT_EQ(LinesOf("고양이 용사들이 간다"), (Lines{"고양이 ", "용사들이 ", "간다"}));
    // A word longer than the line has no better place to break, so it is split after five
    // characters.
    EXPECT_EQ(LinesOf("가나다라마바사"), (Lines{"가나다라마", "바사"}));
    // Five would fit, but then the full stop would open the next line, so the character before it
    // moves down too.
    EXPECT_EQ(LinesOf("猫の勇者達。塔へ"), (Lines{"猫の勇者", "達。塔へ"}));
    // The no-break space keeps the time in one piece.
    EXPECT_EQ(LinesOf("cats climb 9:00\u00A0PM"), (Lines{"cats climb ", "9:00\u00A0PM"}));
    // The carriage return and the line feed are one break, and an empty line still counts as a
    // line.
    EXPECT_EQ(LinesOf("a\r\n\nb"), (Lines{"a\n", "\n", "b"}));
    EXPECT_EQ(LinesOf(""), Lines{});
}

TEST_F(TextTest, TextShrinksRatherThanSplitAWordButNotBelowItsMinimum) {
    text->minFontSize = 10;
    // Seven characters need 140 at full size, so the text shrinks to about 104 / 140 = 0.74.
    EXPECT_EQ(LinesOf("가나다라마바사").size(), 1u);
    // It must not shrink further than needed, so the line nearly fills the 104.
    EXPECT_GT(text->Lines().size.x, 95);

    text->text = std::string(400, 'w');
    // No size fits this word, so the scale stops at the minimum, 10 / 20.
    EXPECT_FLOAT_EQ(text->Lines().scale, 0.5f);
    text->text = "fits";
    EXPECT_EQ(text->Lines().scale, 1);
}

TEST_F(TextTest, ALinkIsHitOnlyOnItsOwnLetters) {
    text->text = "가나\n다<link=\"https://example.com/?a=b\">라마</link>바";
    EXPECT_EQ(text->LinkAt({30, 64}), "https://example.com/?a=b");
    // The second line runs from 52 to 76 and the link from 20 to 60. The misses are the letter
    // before it, the one after it and the line above.
    for (const Vec2& miss : {Vec2(10, 64), Vec2(65, 64), Vec2(30, 88)})
        EXPECT_EQ(text->LinkAt(miss), std::nullopt);
}

TEST_F(TextTest, CharactersThatTheFontLacksComeFromAnother) {
    Font& font = Font::Named(text->font);
    EXPECT_EQ(font.GlyphFor(U'가').face, font.GlyphFor(U'A').face);
    EXPECT_NE(font.GlyphFor(U'猫').face, font.GlyphFor(U'A').face);
    // A glyph from the other font must also have a picture.
    EXPECT_FALSE(Font::ShapeOf(font.GlyphFor(U'猫')).field.pixels.empty());
}

TEST_F(TextTest, AGlyphCutToAnOutlineLeavesOutOnlyClearField) {
    Font& font = Font::Named(text->font);
    for (const char32_t character : {U'W', U'g', U'.', U'가'}) {
        const Glyph& glyph = font.GlyphFor(character);
        const GreyBitmap field = Font::ShapeOf(glyph).field;
        const GlyphAtlas::Picture& whole = GlyphAtlas::PictureOf(glyph);
        for (const float growth : {0.f, 0.1f, 0.3f}) {
            // What is drawn after cutting, for an outline grown by this much; no inked pixel may
            // lie outside.
            const Area kept = whole.Around(growth).area;
            int inked = 0;
            for (int y = 0; y < field.height; ++y)
                for (int x = 0; x < field.width; ++x) {
                    // The field's rows run from the top.
                    const Vec2 at = whole.area.At({(x + 0.5f) / field.width, 1 - (y + 0.5f) / field.height});
                    const bool ink = field.pixels[y * field.width + x] >= GlyphAtlas::EdgeAt(growth) * 255;
                    inked += ink;
                    EXPECT_TRUE(!ink || kept.Contains(at)) << int(character) << " grown " << growth;
                }
            // Without any ink the check above would pass for an empty field.
            EXPECT_GT(inked, 0);
        }
    }
}

} // namespace engine
