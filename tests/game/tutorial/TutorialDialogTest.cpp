/*
 * Checks the small tutorial dialog: how taps move it through its lines, where its balloon stands
 * and how its highlight follows a control. The dialog is opened once per test in the running game,
 * and each test then gives it a script, a single line or a rectangle to highlight.
 */
#include "game/tutorial/TutorialTest.h"

#include "game/tutorial/ui_tutorial_mini_dialog.h"

namespace velmora {
namespace {

class TutorialDialogTest : public GameTest {
protected:
    void SetUp() override {
        // The base has to be set up first, because the dialog opens in the game that it starts.
        GameTest::SetUp();
        dialog = UIManager::Open<ui_tutorial_mini_dialog>();
    }

    static Area AreaOf(ObjectHandle object) { return object->GetComponent<Rectangle>()->ScreenArea(); }

    Handle<ui_tutorial_mini_dialog> dialog;
};

TEST_F(TutorialDialogTest, TakesOneTapALineButNoneAtFirst) {
    dialog->SetTutorialMiniDialog("battle_control_0");
    // This tap comes too early and must be ignored. If it counted, the first line would be gone by
    // the time the loop looks for it.
    game->Tap("ui_tutorial_mini_dialog/code_btn_close");
    game->Wait(0.5f);
    for (const char* line : {"Captain Lucrecia", "dust bunnies", "Drag anywhere"}) {
        EXPECT_TRUE(ScreenReader::Shows(line)) << line;
        game->Tap("ui_tutorial_mini_dialog/code_btn_close");
    }
    // The third tap closes the dialog, which empties the handle.
    EXPECT_FALSE(dialog);
}

TEST_F(TutorialDialogTest, TheBalloonStandsAtOrBetweenItsAnchors) {
    using enum UITutorialDialogBaseType;
    // The anchors are read before any line is set, as the places that the balloon is measured
    // against.
    const Vec3 onRight = dialog->code_obj_r->Position(), onTop = dialog->code_obj_t->Position();
    // A line without an anchor stays at that of the line before.
    const std::tuple<UITutorialDialogBaseType, UITutorialDialogBaseType, Vec3, Vec2> cases[] = {
        {right, none, onRight, {1, 0.5f}},
        {right, top, 0.25f * onRight + 0.75f * onTop, {1, 0.5f}},
        {none, none, onRight, {1, 0.5f}},
        {leftTop, custom, dialog->code_obj_lt->Position(), {0, 1}},
    };
    TutorialMiniDialogData line = DM::Instance->tutorialMiniDialogData.dataList.front();
    // The ratio is the weight of the first anchor, so right with top stands a quarter of the way
    // from top to right. It is set for all the cases, but without a second anchor, or with a
    // custom one, the balloon stands exactly at the first. The pivot is that of the first anchor
    // too.
    line.baseSecondRatio = 0.25f;
    for (const auto& [base, second, place, pivot] : cases) {
        line.baseUI = base;
        line.secondUI = second;
        dialog->SetTutorialDialogData(line);
        game->RunFrames();
        EXPECT_LT(Distance(dialog->code_obj_text_balloon->Position(), place), 0.1f);
        EXPECT_EQ(dialog->code_obj_text_balloon->GetComponent<Rectangle>()->Pivot(), pivot);
    }
}

TEST_F(TutorialDialogTest, TheHighlightFollowsItsControlForASecond) {
    const ObjectHandle control = TutorialSteps::The<ui_main>().code_obj_bottom;
    const Handle<Rectangle> rectangle = control->GetComponent<Rectangle>();
    // Moves the control, waits longer than a second and measures how far the mask's lower corner
    // is from the control's.
    const auto slideAndMeasureGap = [&] {
        rectangle->SetAnchoredPosition(rectangle->AnchoredPosition() + Vec2(0, 200));
        game->Wait(1.1f);
        return Distance(AreaOf(dialog->code_obj_dim_mask).min, AreaOf(control).min);
    };
    dialog->HighlightRect(rectangle);
    // Both calls do the same, and only the time since the highlight differs. The first slide falls
    // within the second of following, so the gap closes; the next comes after it, and the mask
    // stays behind.
    EXPECT_LT(slideAndMeasureGap(), 1);
    EXPECT_GT(slideAndMeasureGap(), 50);
}

} // namespace
} // namespace velmora
