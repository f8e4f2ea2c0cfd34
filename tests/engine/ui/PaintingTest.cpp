/*
 * Renders the interface offscreen and judges it by the pixels of a screenshot. A test builds its
 * objects, calls Shoot, and then reads single pixels through HexAt or counts matching ones through
 * Count; both look at the picture of the last Shoot, so a change to the scene shows in them after
 * another one. Pixel rows count from the bottom, as in the layout. Sample points are kept a little
 * off the edges, so that smoothing there does not decide a result.
 */
#include "InterfaceTest.h"
#include "engine/render/Sprite.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"

namespace engine {

class PaintingTest : public InterfaceTest {
protected:
    // A screenshot needs something to be drawn, hence the offscreen display.
    PaintingTest() : InterfaceTest(Display::Offscreen) {}

    void Shoot() {
        // The frame comes first so that changes made since the last shot are in the picture.
        engine.RunFrames();
        picture = Graphics::Screenshot();
    }

    std::string HexAt(int x, int y) const { return picture->GetPixel(x, y).Hex(); }

    // The upper bounds are left out, so neighbouring areas share no pixel, and an empty area gives
    // 0. The test is called once for each pixel and its bool is added as 0 or 1.
    int Count(Area area, auto matches) const {
        int count = 0;
        for (float y = area.min.y; y < area.max.y; ++y)
            for (float x = area.min.x; x < area.max.x; ++x)
                count += matches(picture->GetPixel(static_cast<int>(x), static_cast<int>(y)));
        return count;
    }

    std::shared_ptr<Texture> picture;
};

TEST_F(PaintingTest, FillsMasksGroupsAndHolesLeaveTheRightPixels) {
    // Black paper under white images lets a sample tell drawn from left out.
    Add(canvas, "paper", R"("Image": {"color": "#000000"})");
    // Filling downwards starts at the top, so 0.3 covers 70 to 100: 75 is lit and 65 is dark.
    Add(canvas, "bar", Box(0, 0, 100, 100) + R"(, "Image": {"fillAmount": 0.3, "fillDirection": "Down"})");
    // Three tenths of a turn are 108 degrees from the top. Seen from the centre (150, 50), the
    // point (195, 45) lies at about 96 degrees and is lit, (175, 25) at 135 and stays dark.
    Add(canvas, "clock", Box(100, 0, 100, 100) + R"(, "Image": {"fillAmount": 0.3, "fillDirection": "Clockwise"})");
    // The masked image is 100 wide but its mask 50, so it ends at 250, between the samples at 245
    // and 255.
    Add(Add(canvas, "mask", Box(200, 0, 50, 100) + R"(, "Mask": {})"), "masked",
        Box(0, 0, 100, 100) + R"(, "Image": {})");
    const std::string half = Box(0, 0, 100, 100) + R"(, "CanvasGroup": {"alpha": 0.5})";
    // Nested groups multiply: 0.5 * 0.5 = 0.25 of white over black. The empty parent just moves
    // them to 300.
    Add(Add(Add(canvas, "groups", Box(300, 0, 0, 0)), "outer", half), "inner", half + R"(, "Image": {})");
    const Handle<HoleMask> hole =
        Add(canvas, "hole", Box(200, 400, 100, 100) + R"(, "HoleMask": {})")->GetComponent<HoleMask>();
    // The hole is a separate object that the image refers to. Inside it the black paper shows, as
    // at (201, 450).
    Add(canvas, "dim", Box(0, 200, 540, 500) + R"(, "Image": {})")->GetComponent<Image>()->hole = hole;
    Shoot();
    for (const Vec2i& lit : {Vec2i(50, 75), Vec2i(175, 75), Vec2i(195, 45), Vec2i(245, 50), Vec2i(150, 450)})
        EXPECT_EQ(HexAt(lit.x, lit.y), "FFFFFF") << lit.x << ", " << lit.y;
    for (const Vec2i& dark : {Vec2i(50, 65), Vec2i(125, 75), Vec2i(175, 25), Vec2i(255, 50), Vec2i(201, 450)})
        EXPECT_EQ(HexAt(dark.x, dark.y), "000000") << dark.x << ", " << dark.y;
    EXPECT_NEAR(picture->GetPixel(350, 50).r, 0.25f, 0.01f);

    // A hole that is switched off no longer cuts, so its middle turns white.
    hole->SetEnabled(false);
    Shoot();
    EXPECT_EQ(HexAt(250, 450), "FFFFFF");
}

TEST_F(PaintingTest, ASlicedSpriteKeepsTheWidthOfItsBorder) {
    const auto texture = std::make_shared<Texture>(30, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            texture->SetPixel(x, y, x < 6 || y >= 22 ? kWhite : kBlack);
    const Handle<Image> image = Add(canvas, "panel", Box(0, 0, 400, 200) + R"(, "Image": {})")->GetComponent<Image>();
    image->sprite = Sprite::Create(texture);
    image->sprite->border = Vec4(10);
    Shoot();
    // The border keeps its size, so white ends at 6 pixels. Stretched as a whole, the sprite would
    // be white up to 6 * 400 / 30 = 80.
    EXPECT_EQ(HexAt(4, 100) + HexAt(8, 100), "FFFFFF000000");
    // These rows lie about 6 and 11 pixels below the top edge, to either side of the 8 white rows.
    EXPECT_EQ(HexAt(200, 194) + HexAt(200, 189), "FFFFFF000000");
}

// Set VELMORA_TEST_PICTURE to a file name to see this one.
TEST_F(PaintingTest, AnAnimatedModelWithParticlesShowsUnderAPanelOfLatinAndHangulText) {
    Spawn(
        R"({"position": [0, 3, -7], "rotation": [20, 0, 0], "components": {"Camera": {"backgroundColor": "#2050c0"}}})");
    // The animation sets the head's position itself, so it starts at 0 and not at the 1.5 given
    // here, and rises to 1.6 within a second.
    Spawn(R"({"children": [{"name": "Head", "position": [0, 1.5, 0]}], "components": {
        "MeshRenderer": {"mesh": {"parts": [{"shape": "Capsule", "at": [0, 0.4, 0], "size": [1, 1.4, 1], "color": "#f0a030"},
                                            {"shape": "Sphere", "size": 1.3, "color": "#ff2020", "bone": "Head"}]}},
        "Animator": {"animations": {"clips": [{"name": "rise", "tracks": [
            {"target": "Head", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 1.6, 0]]]}]}]}}}})");
    Spawn(R"({"position": [0, 0.5, 0], "components": {"ParticleSystem":
        {"looping": true, "prewarm": true, "rate": 40, "speed": 2.5, "size": 0.25, "colors": ["#00ff00"]}}})");
    const ObjectHandle panel = Add(canvas, "panel", Box(30, 260, 480, 200) + R"(, "Image": {"color": "#fff5de"})");
    // The last brace closes the Text object that both users of this string leave open.
    const std::string style = R"("fontSize": 52, "color": "#ffffff", "fontMaterial": {"outline": 0.1}})";
    const ObjectHandle latin =
        Add(panel, "latin", Box(0, 100, 480, 100) + R"(, "Text": {"text": "Velmora cats", )" + style);
    const ObjectHandle hangul =
        Add(panel, "hangul", Box(0, 0, 480, 100) + R"(, "Text": {"text": "고양이 용사들", )" + style);

    const auto isRed = [](Color color) { return color.r > 0.5f && color.g < 0.25f; };
    const Area sky{{0, 760}, {540, 960}};
    Shoot();
    // No red up here at first, so what is counted later must have been brought by the animation.
    EXPECT_EQ(Count(sky, isRed), 0);
    engine.RunFor(1);
    Shoot();
    if (const char* file = std::getenv("VELMORA_TEST_PICTURE"))
        picture->SavePng(file);

    EXPECT_GT(Count(sky, isRed), 2000);
    const auto isGreen = [](Color color) { return color.g > 0.7f && color.r < 0.3f; };
    EXPECT_GT(Count({{0, 460}, {540, 960}}, isGreen), 200);
    // The panel lies over the scene and hides the particles behind it.
    EXPECT_EQ(Count(PixelsOf(panel), isGreen), 0);
    for (const ObjectHandle& line : {latin, hangul})
        for (const Color& ink : {kWhite, kBlack})
            EXPECT_GT(Count(PixelsOf(line), [&](Color color) { return color == ink; }), 1500) << line->name;
}

} // namespace engine
