/*
 * Builds small widgets from JSON scene descriptions, feeds them records, costs or selections, and
 * checks the texts and states that come out. Icons and upgrade buttons are judged mainly by the
 * texts that remain visible, since choosing what to show is the larger part of their work. Tab
 * selection, gauges and the picture blur are checked directly on their results.
 */
#include "engine/render/Texture.h"
#include "game/ui/effects/CaptureAndBlurUI.h"
#include "game/ui/widgets/ProgressGauge.h"
#include "game/ui/widgets/TabSelector.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/ui/widgets/icon_base.h"
#include "support/game/TablesTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class WidgetsTest : public TablesTest {
protected:
    /// The texts that show below an object.
    static std::vector<std::string> TextsOf(ObjectHandle object) {
        std::vector<std::string> texts;
        // Callers compare with ElementsAre, so the order counts: the texts are expected in the
        // order of the tree, such as a button's face before its cost.
        for (const Handle<Text>& text : object->GetComponentsInChildren<Text>())
            texts.push_back(text->text);
        return texts;
    }

    // The children's names tie them to the parts of the icon. The five objects below code_obj_star
    // limit how many stars can be shown, and the red dot starts inactive so that a test can see it
    // being dropped.
    static Handle<icon_base> SpawnIcon() {
        return Spawn(R"({"components": {"icon_base": {}}, "children": [
            {"name": "code_obj_count_star_group", "children": [
                {"name": "code_obj_star", "children": [{}, {}, {}, {}, {}]},
                {"name": "code_text_count", "components": {"Text": {}}}]},
            {"name": "code_text_level", "components": {"Text": {}}},
            {"name": "code_obj_red_dot", "active": false}]})")
            ->GetComponent<icon_base>();
    }

    // The button has two faces, one for met and one for unmet requirements, each with its own
    // caption and its own cost grid made from the same template. The component is added after the
    // tree is built, and Init runs before any cost is added.
    static Handle<UpgradeButton3> SpawnUpgradeButton() {
        const auto button = Spawn(R"({"components": {"Button": {}}, "children": [
            {"name": "code_obj_enough", "children": [
                {"name": "code_text_button", "components": {"Text": {"text": "yes"}}},
                {"name": "code_obj_resource_grid_enough_break", "template": "UI/Widgets/costs"}]},
            {"name": "code_obj_not_enough", "children": [
                {"name": "code_text_button_not_enough", "components": {"Text": {"text": "no"}}},
                {"name": "code_obj_resource_grid_not_enough_break", "template": "UI/Widgets/costs"}]}]})")
                                ->AddComponent<UpgradeButton3>();
        button->Init();
        return button;
    }
};

TEST_F(WidgetsTest, AnIconFillsThePartsItHas) {
    // Each record gets a fresh clone of an icon that was never initialised itself. Reusing one
    // icon would fail, because Init removes inactive parts for good.
    const auto show = [original = SpawnIcon()](IconShowInfo info) {
        return original->Clone(std::make_shared<IconShowInfo>(std::move(info)));
    };
    EXPECT_THAT(TextsOf(show({.count = 3})->Object()), ElementsAre("3"));
    // A ready-made text takes precedence over the number, while one of mere blanks counts as no
    // text at all.
    EXPECT_THAT(TextsOf(show({.count = 3, .countStr = "1K"})->Object()), ElementsAre("1K"));
    EXPECT_THAT(TextsOf(show({.countStr = "  "})->Object()), ElementsAre());
    EXPECT_THAT(TextsOf(show({.level = 12, .isSynced = true})->Object()),
                ElementsAre("<color=#FFD845><size=20>Lv</size>\n12</color>"));

    const Handle<icon_base> starred = show({.starCount = 7});
    // The limit is written back into the record: 7 stars become 5, the number of star objects.
    EXPECT_EQ(starred->info->starCount, 5);
    // The icon holds on to its record, so a change made there shows after Refresh, without another
    // Init.
    starred->info->starCount = 2;
    starred->Refresh();
    const auto& stars = starred->GetPart(IconComponentType::star)->Children();
    EXPECT_EQ(std::ranges::count_if(stars, [](const auto& star) { return star->IsActiveInHierarchy(); }), 2);
}

TEST_F(WidgetsTest, AnIconDropsThePartsThatAreInactiveWhenItTakesARecord) {
    const Handle<icon_base> icon = SpawnIcon();
    icon->Init(std::make_shared<IconShowInfo>(IconShowInfo{.useRedDot = true}));
    // The dot was inactive when the record arrived, so it was removed even though the record asks
    // for it.
    EXPECT_FALSE(icon->Owner().Find("code_obj_red_dot"));
    EXPECT_TRUE(icon->GetPart(IconComponentType::level));
    // The first record had no level and left that part hidden. This Init therefore finds it
    // inactive and drops it, although the new record does have a level.
    icon->Init(std::make_shared<IconShowInfo>(IconShowInfo{.level = 3}));
    EXPECT_FALSE(icon->GetPart(IconComponentType::level));

    icon->Init(nullptr);
    EXPECT_FALSE(icon->Owner().IsActive());
}

TEST_F(WidgetsTest, AnUpgradeButtonReactsByItsRequirementsAndConditions) {
    struct Case {
        int cost;
        bool condition, always, tutorial;
        const char* face;
        bool reacts;
    };
    // With 3 energy a cost of 3 is met and a cost of 5 is not. In the cases below, "always" makes
    // the button react but leaves the "no" face, and the tutorial excuses a missing resource but
    // not a failed condition.
    User().energy = 3;
    const Handle<UpgradeButton3> button = SpawnUpgradeButton();
    for (const Case& c : {Case{3, true, false, false, "yes", true}, Case{5, true, false, false, "no", false},
                          Case{3, false, false, false, "no", false}, Case{5, true, true, false, "no", true},
                          Case{5, true, false, true, "yes", true}, Case{5, false, false, true, "no", false}}) {
        button->ClearRequirements();
        button->AddRequireResource({.resourceType = ResourceType::energy, .i = c.cost});
        button->additionalCondition = c.condition;
        button->isCanInteractAlways = c.always;
        // This has to stay the last change: no Refresh follows, so the checks rely on this call to
        // bring the button up to date with the fields set above.
        button->SetTutorialMode(c.tutorial);
        EXPECT_THAT(TextsOf(button->Object()), ElementsAre(c.face, std::to_string(c.cost)));
        EXPECT_EQ(button->button->interactable, c.reacts);
    }
}

TEST_F(WidgetsTest, AnUpgradeButtonListsOnlyTheCostsToBeShown) {
    User().gem = 2'000'000;
    User().gold = 0;
    const Handle<UpgradeButton3> button = SpawnUpgradeButton();
    for (const ResourceType kind : {ResourceType::gem, ResourceType::heroExp, ResourceType::equipExp}) {
        button->ClearRequirements();
        // The amount is given in both number fields, so the same line serves each kind of
        // resource, whichever field it reads.
        button->AddRequireResource({.resourceType = kind, .i = 1'234'567, .d = 1'234'567});
        // A cost that isn't listed still counts. For gems, 2,000,000 cover the 1,234,567, so only
        // the 5 missing gold turn the face to "no".
        button->AddRequireResource({.resourceType = ResourceType::gold, .d = 5}, false);
        button->Refresh();
        EXPECT_THAT(TextsOf(button->Object()), ElementsAre("no", "1,234,567")) << EnumName(kind);
    }

    button->ClearRequirements();
    button->AddRequireResource({.resourceType = ResourceType::gold, .d = 5});
    button->ShowOwnedText();
    button->Refresh();
    // The owned amount comes before the cost, each in a colour of its own; the pattern leaves the
    // colours open.
    EXPECT_THAT(TextsOf(button->Object()),
                ElementsAre("no", testing::MatchesRegex("<color=#.*>0</color><.*>/5</color>")));
}

TEST_F(WidgetsTest, TabsLeaveBeforeTheyEnter) {
    TabSelector tabs;
    std::vector<std::string> calls;
    // The callbacks run after the loop has ended, so each copies its name, while the list of calls
    // is shared by reference.
    for (const std::string name : {"a", "b"})
        tabs.AddTab({.name = name,
                     .group = SceneObject::Create(name),
                     .onActivateTabGroup = [&, name] { calls.push_back("+" + name); },
                     .onInActivateTabGroup = [&, name] { calls.push_back("-" + name); }});
    tabs.SelectTab("a");
    tabs.SelectTab("b");
    tabs.SelectTab("b");
    // This call and the one before it aim at the tab that is already open, and together they add
    // just one pair of leaving and entering.
    tabs.SelectTab(1);
    EXPECT_THAT(calls, ElementsAre("+a", "-a", "+b", "-b", "+b"));
    EXPECT_FALSE(tabs.tabs[0]->group->IsActive());
    EXPECT_TRUE(tabs.tabs[1]->group->IsActive());

    const ExpectedLog taken("TabData name: c, index: 1 already exist!");
    // Index 1 belongs to "b", so "c" is logged and refused, and selecting it later throws.
    // Removing "a" moves "b" down from index 1 to 0.
    tabs.AddTab({.name = "c", .index = 1});
    tabs.RemoveTab("a");
    EXPECT_EQ(tabs.tabs.at(0)->index, 0);
    EXPECT_THROW(tabs.SelectTab("c"), std::runtime_error);
}

TEST_F(WidgetsTest, AGaugeShowsItsShareAndSurvivesAnEmptyMaximum) {
    const auto gauge = Spawn(R"({"components": {"ProgressGauge": {"progressImage": "bar", "progressText": "label"}},
        "children": [{"name": "bar", "components": {"Image": {}}}, {"name": "label", "components": {"Text": {}}}]})")
                           ->GetComponent<ProgressGauge>();
    gauge->UpdateProgressAndText(3, 10);
    EXPECT_FLOAT_EQ(gauge->progressImage->fillAmount, 0.3f);
    EXPECT_EQ(gauge->progressText->text, "3/10");
    // A maximum of zero gives an empty bar instead of a division by zero.
    gauge->UpdateProgress(3, 0);
    EXPECT_EQ(gauge->progressImage->fillAmount, 0);
}

TEST(BlurTest, SpreadsAPixelEvenlyAndMakesThePictureOpaque) {
    const auto picture = std::make_shared<Texture>(9, 9);
    // A radius of 2 spreads the one white pixel over 5 by 5 pixels, so each gets 1/25, or 0.04.
    // From the centre at 4 it reaches 2 to 6, clear of the edges of the 9 pixel square.
    picture->SetPixel(4, 4, kWhite);
    const auto blurred = CaptureAndBlurUI::Blur(picture, 2, 1);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const bool within = std::abs(x - 4) <= 2 && std::abs(y - 4) <= 2;
            EXPECT_NEAR(blurred->GetPixel(x, y).r, within ? 0.04f : 0, 0.004f) << x << ", " << y;
            EXPECT_EQ(blurred->GetPixel(x, y).a, 1);
        }
    }
}

} // namespace
} // namespace velmora
