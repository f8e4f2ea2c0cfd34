/*
 * Draws small scenes offscreen and judges them by the colours of single pixels, then checks how
 * quads are regrouped into batches and how textures are stored and scaled down. The drawing tests
 * share a camera with a blue background, so blue at a point means that nothing was drawn there.
 * Most of them change the scene or a global graphics setting, take a screenshot and read it with y
 * counted upwards from the bottom. The regrouping and the levels of detail are checked on plain
 * data, without a picture.
 */
#include "engine/core/Files.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcess.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Interface.h"
#include "engine/ui/RawImage.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr Color kPureRed{1, 0, 0};
constexpr Color kPureGreen{0, 1, 0};
constexpr Color kPureBlue{0, 0, 1};

MATCHER_P(LooksLike, color, color.Hex()) {
    *result_listener << arg.Hex();
    return Length(Vec3(arg.r - color.r, arg.g - color.g, arg.b - color.b)) < 0.3f;
}

class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest(Display::Offscreen) {}

    // Takes a new screenshot at each call, so it shows the scene as it is now. The point has to
    // lie within the camera's view, or the pixel falls outside the picture.
    Color ColorAt(Vec3 point) const {
        const Vec2i pixel = camera->WorldToScreenPoint(point);
        return Graphics::Screenshot()->GetPixel(pixel.x, pixel.y);
    }

    // Spawned once the base class is constructed, which brings up the engine. Post-processing is
    // there but off, so that a test can switch it on.
    Handle<Camera> camera = Spawn(R"({"position": [0, 6, -8], "rotation": [32, 0, 0], "components": {
        "Camera": {"backgroundColor": "#0000ff"}, "PostProcess": {"enabled": false}}})")
                                ->GetComponent<Camera>();
};

TEST_F(DrawingTest, PartsFollowTheirBonesAndTheCameraObeysItsMask) {
    const ObjectHandle model = Spawn(R"({"layer": 3, "children": [{"name": "Arm"}], "components": {"MeshRenderer": {
        "material": {}, "mesh": {"shape": "Sphere", "color": "#ff0000", "bone": "Arm"}}}})");
    const Vec3 place(1, 1, 0);
    // Only the bone moves. The model stays at the origin, where the background has to show.
    model->Child(0)->SetPosition(place);
    EXPECT_THAT(ColorAt(place), LooksLike(kPureRed));
    EXPECT_THAT(ColorAt(kZero), LooksLike(kPureBlue));

    // Green takes the place of the mesh's red; multiplied channel by channel, the two would give
    // black.
    model->GetComponent<Renderer>()->GetMaterial()->SetColor("_colorParam", kPureGreen);
    EXPECT_THAT(ColorAt(place), LooksLike(kPureGreen));
    // A part is hidden along with its bone, though the model itself stays active.
    model->Child(0)->SetActive(false);
    EXPECT_THAT(ColorAt(place), LooksLike(kPureBlue));
    model->Child(0)->SetActive(true);
    camera->cullingMask = ~Layers::Bit(3);
    EXPECT_THAT(ColorAt(place), LooksLike(kPureBlue));
}

TEST_F(DrawingTest, WhatIsGatheredAheadIsDrawnOnlyInItsOwnFrame) {
    // Worked out once, as the camera does not move in this test.
    const Vec2i pixel = camera->WorldToScreenPoint(kZero);
    // Paints without gathering first, so the picture rests on what was gathered earlier, if that
    // still counts.
    const auto painted = [&] {
        Graphics::Paint();
        return Graphics::PaintedPicture()->GetPixel(pixel.x, pixel.y);
    };
    Graphics::Gather();
    EXPECT_THAT(painted(), LooksLike(kPureBlue));
    // What was gathered a frame before would miss the model, and hold on to those that have left since.
    Graphics::Gather();
    const ObjectHandle model =
        Spawn(R"({"components": {"MeshRenderer": {"mesh": {"shape": "Sphere", "color": "#ff0000"}}}})");
    // Moves on to another frame, which makes the gathering above out of date.
    engine.RunFrames();
    EXPECT_THAT(painted(), LooksLike(kPureRed));
    Graphics::Gather();
    // The reverse case: the model was gathered and is gone by the time of painting.
    DestroyNow(model);
    engine.RunFrames();
    EXPECT_THAT(painted(), LooksLike(kPureBlue));

    // A second camera that sees something has the frame painted in order, and what it sees is drawn.
    camera->cullingMask = ~Layers::Bit(3);
    Spawn(R"({"layer": 3, "components": {"MeshRenderer": {"mesh": {"shape": "Sphere", "color": "#00ff00"}}}})");
    // It stands and looks exactly as the first camera does, so `pixel` still falls on the sphere.
    // It clears depth only, which keeps the first camera's colours, and between them the masks
    // give the sphere to this camera alone.
    Spawn(
        R"({"position": [0, 6, -8], "rotation": [32, 0, 0], "components": {"Camera": {"depth": 1, "clear": "Depth"}}})")
        ->GetComponent<Camera>()
        ->cullingMask = Layers::Bit(3);
    engine.RunFrames();
    Graphics::Gather();
    EXPECT_THAT(painted(), LooksLike(kPureGreen));
}

TEST_F(DrawingTest, EverySettingShowsTheSameSceneWithAShadowAboveTheLowest) {
    Spawn(R"({"components": {"MeshRenderer": {"mesh": {"shape": "Quad", "size": 30}}}})");
    Spawn(R"({"components": {"MeshRenderer": {"shadow": 1, "material": {"outline": 0.02},
        "mesh": {"shape": "Box", "at": [0, 2, 0], "color": "#ff0000"}}}})");
    const Handle<PostProcess> post = camera->Owner().GetComponent<PostProcess>();
    for (int level = 0; level <= 3; ++level) {
        Graphics::qualityLevel = level;
        // Level 1 also draws at half size, so the scene has to hold its places when it is scaled
        // up.
        Graphics::renderScale = level == 1 ? 0.5f : 1;
        post->SetEnabled(level >= 2);
        post->bloom = post->depthOfField = level == 3;
        EXPECT_THAT(ColorAt({0, 2, 0}), LooksLike(kPureRed)) << level;
        // Compares the ground under the box with the ground two units aside. It has to be darker
        // by more than 0.05 at levels 1 to 3 and must not be at level 0, so a shadow at the lowest
        // setting fails as well.
        EXPECT_EQ(ColorAt(kZero).g<ColorAt({-2, 0, 0}).g - 0.05f, level> 0) << level;
    }
    // The top row of a picture of another size than the screen, taken with the highest settings
    // still on: above the ground there is only background.
    EXPECT_THAT(camera->Capture({32, 57})->GetPixel(16, 56), LooksLike(kPureBlue));
}

TEST_F(DrawingTest, ASlantedEdgeIsSmoothAboveTheLowestSetting) {
    Spawn(R"({"rotation": [0, 0, 20], "components": {"MeshRenderer": {
        "mesh": {"shape": "Box", "at": [0, 1, 0], "size": 2, "color": "#ff0000"}}}})");
    const auto blendsAlongTheEdge = [&] {
        const std::shared_ptr<Texture> picture = Graphics::Screenshot();
        // The row through the middle of the turned box, which crosses a slanted edge on either
        // side.
        const int row = camera->WorldToScreenPoint({0, 1, 0}).y;
        int blends = 0;
        for (int x = 0; x < picture->Width(); ++x) {
            const Color color = picture->GetPixel(x, row);
            // Only a mix of box and background has both channels: half of each gives about 0.5 red
            // and 0.5 blue, while a pixel of one alone counts as 0.
            blends += color.r > 0.15f && color.b > 0.15f;
        }
        return blends;
    };
    Graphics::qualityLevel = 0;
    EXPECT_EQ(blendsAlongTheEdge(), 0);
    Graphics::qualityLevel = 1;
    // At least one blended pixel for each of the two edges.
    EXPECT_GE(blendsAlongTheEdge(), 2);
}

TEST_F(DrawingTest, AModelInsideACanvasIsDrawnInItsOrder) {
    // The sphere stands between two images among the children, so it has to cover the first and be
    // covered by the last.
    Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"Rectangle": {"anchorMin": 0.5, "anchorMax": 0.5, "size": [400, 400]}, "Image": {"color": "#00ff00"}}},
        {"components": {"MeshRenderer": {"mesh": {"shape": "Sphere", "size": 200, "color": "#ff0000"}}}},
        {"components": {"Rectangle": {"anchorMin": 0.5, "anchorMax": 0.5, "size": [40, 40]}, "Image": {"color": "#ffffff"}}}]})");
    engine.RunFrames();
    const std::shared_ptr<Texture> picture = Graphics::Screenshot();
    const auto above = [&](int pixels) {
        return picture->GetPixel(Screen::Width() / 2, Screen::Height() / 2 + pixels);
    };
    // From the middle the white image reaches 20, the sphere 100 and the green image 200, so the
    // four places fall into one layer each and the last beyond them all.
    EXPECT_THAT(above(0), LooksLike(kWhite));
    EXPECT_THAT(above(60), LooksLike(kPureRed));
    EXPECT_THAT(above(150), LooksLike(kPureGreen));
    EXPECT_THAT(above(250), LooksLike(kPureBlue));
}

TEST_F(DrawingTest, TheSceneShowsThroughAHalfClearWindowAsMuchAtEverySetting) {
    // Unlit, so the ground keeps its full green and the mix can be foretold.
    Spawn(R"({"components": {"MeshRenderer": {"material": {"lit": false},
        "mesh": {"shape": "Quad", "size": 30, "color": "#00ff00"}}}})");
    Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"Rectangle": {"anchorMin": 0.5, "anchorMax": 0.5, "size": [400, 400]}, "Image": {"color": "#ff000080"}}}]})");
    engine.RunFrames();
    for (int level = 0; level <= 3; ++level) {
        Graphics::qualityLevel = level;
        const Color color = Graphics::Screenshot()->GetPixel(Screen::Width() / 2, Screen::Height() / 2);
        // The window's alpha is 0x80, or 128 / 255 = 0.502, which leaves 0.498 of the green. The
        // narrow margin tells this from a blend in linear light, which would come out near 0.73.
        EXPECT_NEAR(color.r, 0.5f, 0.02f) << level;
        EXPECT_NEAR(color.g, 0.5f, 0.02f) << level;
    }
}

TEST_F(DrawingTest, PlainBoxesRideInTheBatchOfAPictureOrTextAndKeepTheirColour) {
    const ObjectHandle canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"components": {"Rectangle": {"anchorMin": 0.5, "anchorMax": 0.5, "size": [300, 300]}, "Image": {"color": "#00ff00"}}},
        {"components": {"Rectangle": {"anchorMin": 0.5, "anchorMax": 0.5, "size": [300, 300]},
            "Text": {"text": "I", "fontSize": 240, "color": "#ff0000"}}},
        {"components": {"Rectangle": {"anchorMin": 0.5, "anchorMax": 0.5, "position": [0, -120], "size": [40, 40]},
            "Image": {"color": "#ffffff"}}},
        {"components": {"Rectangle": {"anchorMin": 0.5, "anchorMax": 0.5, "position": [100, 100], "size": [20, 20]},
            "RawImage": {}}},
        {"components": {"Rectangle": {"anchorMin": 0.5, "anchorMax": 0.5, "position": [-100, 0], "size": [40, 40]},
            "Image": {"color": "#ffffff"}}}]})");
    // Clear pixels: a plain box that took them for its own would not show.
    canvas->Child(3)->GetComponent<RawImage>()->texture = std::make_shared<Texture>(2, 2);
    // Lets the canvas lay out its children before they are painted.
    engine.RunFrames();
    const std::vector<PlacedList> lists = Interface::Paint();
    ASSERT_EQ(lists.size(), 1);
    // Five elements in two batches: only the text and the raw image bring a texture of their own,
    // and the three plain boxes go along with those.
    EXPECT_EQ(lists.front().list->Batches().size(), 2);

    const std::shared_ptr<Texture> picture = Graphics::Screenshot();
    const auto at = [&](int right, int up) {
        return picture->GetPixel(Screen::Width() / 2 + right, Screen::Height() / 2 + up);
    };
    // The letter's stem crosses the middle. The other places lie on the green box beside the
    // letter, on each white box, and below the green box, which ends 150 from the middle.
    EXPECT_THAT(at(0, 0), LooksLike(kPureRed));
    EXPECT_THAT(at(100, 0), LooksLike(kPureGreen));
    EXPECT_THAT(at(0, -120), LooksLike(kWhite));
    EXPECT_THAT(at(-100, 0), LooksLike(kWhite));
    EXPECT_THAT(at(0, -200), LooksLike(kPureBlue));
}

// Each word is a batch. In a quad, a letter names its state, or 'r' a renderer, and a digit its place: quads of
// one place overlap, and those ten pixels apart do not; '*' lies behind the eye. The renderer, which has no mesh,
// lies at place 0.
TEST_F(DrawingTest, QuadsJoinAnEarlierBatchOfTheirStateOnlyPastWhatTheyDoNotOverlap) {
    // In the first case a1 may pass b0, which lies elsewhere, and join a0. In "a0 b0 a0" the last
    // quad overlaps b0 and would end up beneath it, so it stays. In "a0 b1b3 a2" the quad fits
    // between the two of the middle batch, which shows that they are compared one by one and not
    // by a box around both.
    const struct {
        std::string_view drawn, regrouped;
        bool passingRenderers = false;
    } cases[] = {
        {"a0 b0 a1 b1 a2", "a0a1a2 b0b1"},  {"a0 b0 a0", "a0 b0 a0"},
        {"a0 b1 c2 b0 a3", "a0a3 b1b0 c2"}, {"a1 r a2", "a1 r a2"},
        {"a1 r a2", "a1a2 r", true},        {"a1 r a0", "a1 r a0", true},
        {"a0 b* a1", "a0 b* a1"},           {"a0 b1b3 a2", "a0a2 b1b3"},
    };
    // A quad's state differs only in its texture here, and the place in this array gives the
    // letter.
    const Texture pictures[3];
    const Handle<MeshRenderer> renderer =
        Spawn(R"({"components": {"MeshRenderer": {}}})")->GetComponent<MeshRenderer>();
    // Clip space a hundred pixels wide, in which the eye lies one unit up the depth axis.
    Mat4 toClip = glm::scale(glm::translate(Mat4(1), Vec3(-1, -1, 0)), Vec3(0.02f, 0.02f, 1));
    // Matrices are indexed by column first, so this takes z from w: w = 1 - z. At z 0 it is 1 and
    // places stay as they are; at z 2 it is -1, which is behind the eye.
    toClip[2][3] = -1;

    // Writes a list back in the notation of the cases, so that a failure can be read against them.
    const auto describe = [&](const DrawList& list) {
        std::string words;
        for (const DrawList::Batch& batch : list.Batches()) {
            words += words.empty() ? "" : " ";
            if (batch.renderer)
                words += 'r';
            for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                // Each quad has four vertices in a row, of which the first holds its lower left
                // corner.
                const DrawVertex& corner = list.Vertices()[quad * size_t{4}];
                words += static_cast<char>('a' + (batch.state.texture - pictures));
                // A corner at x 30 gives '3'. A depth above 1 can only come from '*'.
                words += corner.position.z > 1 ? '*' : static_cast<char>('0' + corner.position.x / 10);
            }
        }
        return words;
    };
    for (const auto& [drawn, regrouped, passingRenderers] : cases) {
        DrawList list;
        // Neighbouring words differ in state, so that each makes a batch of its own.
        for (const auto word : std::views::split(drawn, ' ')) {
            if (word.front() == 'r')
                list.AddRenderer(*renderer);
            // Takes a letter and its place at a time: "b1b3" adds two quads, which share a state
            // and so a batch.
            for (size_t i = 0; word.front() != 'r' && i + 1 < word.size(); i += 2) {
                const bool behind = word[i + 1] == '*';
                const float x = behind ? 0 : static_cast<float>(word[i + 1] - '0') * 10, z = behind ? 2 : 0;
                // Quads are 8 wide and places 10 apart: place 1 covers 10 to 18 and place 2 begins
                // at 20, so neighbours do not touch.
                list.AddQuad({.texture = &pictures[word[i] - 'a']},
                             {{{{x, 0, z}}, {{x, 8, z}}, {{x + 8, 8, z}}, {{x + 8, 0, z}}}});
            }
        }
        DrawList result;
        list.RegroupInto(result, toClip, passingRenderers);
        EXPECT_EQ(describe(result), regrouped) << drawn << (passingRenderers ? ", passing renderers" : "");
    }
}

using TextureTest = EngineTest;

TEST_F(TextureTest, APictureSurvivesItsFileAndADamagedOneIsNamed) {
    Texture picture(3, 2);
    // A corner pixel, so a picture that came back upside down or mirrored would fail.
    picture.SetPixel(2, 0, kPureRed);
    // The name has a dot of its own: an ending put in place of ".big" instead of after it would
    // miss the file.
    picture.SavePng(dataFolder.Path() / "fish.big.png");
    WriteFile(dataFolder.Path() / "fish.big.sprite.json", R"({"border": [1, 0, 1, 0]})");
    WriteFile(dataFolder.Path() / "bones.png", "not a picture");
    Resources::SetRoot(dataFolder.Path());

    const std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>("fish.big");
    EXPECT_EQ(sprite->Size(), Vec2(3, 2));
    EXPECT_EQ(sprite->border, Vec4(1, 0, 1, 0));
    EXPECT_EQ(sprite->texture->GetPixel(2, 0), kPureRed);
    // With a width of 3, x goes from 0 to 2.
    EXPECT_ANY_THROW(sprite->texture->GetPixel(3, 0));
    EXPECT_THAT([] { Resources::Load<Sprite>("bones"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("bones.png")));
}

// Each channel is one case that the driver's own levels showed: the rows' means, and then their mean, with halves
// rounded up.
TEST_F(TextureTest, LevelsOfDetailAreTheDriversOwnToTheByte) {
    // Lower left, lower right, upper left, upper right, and the driver's mean, for red, green and blue; alpha is whole.
    const int cases[3][5] = {{237, 237, 227, 216, 230}, {204, 217, 204, 216, 211}, {205, 204, 204, 204, 205}};
    std::vector<uint8_t> pixels;
    // The cases are listed by channel while pixels are stored by corner, so each turn takes one
    // column of the table.
    for (int corner = 0; corner < 4; ++corner)
        pixels.insert(pixels.end(),
                      {uint8_t(cases[0][corner]), uint8_t(cases[1][corner]), uint8_t(cases[2][corner]), 255});
    // For red the rows' means are 237 and 221.5, rounded up to 222, and their mean 229.5 becomes
    // 230. Averaging all four at once gives 229.25, and so 229.
    const std::vector<uint32_t> levels = Texture(2, 2, pixels).WeighedLevels();
    // Four pixels of the full picture and then the single one of the next level.
    ASSERT_EQ(levels.size(), 5u);
    // Red is in the lowest byte, then green and blue.
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_EQ(levels[4] >> (8 * channel) & 0xff, cases[channel][4]) << "channel " << channel;

    // A side that reaches one pixel stays one while the other halves on.
    EXPECT_EQ(Texture::LevelCount({8, 2}), 4);
    // The sizes run 8 by 2, 4 by 1, 2 by 1 and 1 by 1.
    EXPECT_EQ(Texture::LevelSize({8, 2}, 2), Vec2i(2, 1));
    const Texture strip(4, 1, std::vector<uint8_t>{0, 0, 0, 255, 255, 255, 255, 255, 10, 10, 10, 255, 11, 11, 11, 255});
    // Four pixels, then two, then one: 0 and 255 give 127.5, so 128 (0x80); 10 and 11 give 11
    // (0x0b); and 128 and 11 give 69.5, so 70 (0x46).
    EXPECT_EQ(strip.WeighedLevels(), (std::vector<uint32_t>{0xff000000, 0xffffffff, 0xff0a0a0a, 0xff0b0b0b, 0xff808080,
                                                            0xff0b0b0b, 0xff464646}));
    // 134 halves to 67, which is odd and cannot be halved again without a rest.
    EXPECT_FALSE(Texture::HalvesExactly({128, 134}));
}

} // namespace
} // namespace engine
