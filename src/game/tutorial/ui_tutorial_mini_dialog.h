#pragma once

#include "game/data/Enums.h"
#include "game/ui/ui_base.h"

#include <deque>

namespace velmora {

struct TutorialMiniDialogData;

/// A hero says the lines of one dialog, a tap for each, and the window closes after the last. A line places its
/// balloon at one of nine anchors or between two, and may darken all but one control.
class ui_tutorial_mini_dialog : public ui_base {
public:
    UI_CONTROLS(code_obj_dim_mask, code_img_dim, code_obj_text_balloon, code_text_explan, code_img_left_character,
                code_img_right_character, code_obj_left_position, code_obj_right_position);
    UI_CONTROLS(code_obj_lt, code_obj_t, code_obj_rt, code_obj_l, code_obj_c, code_obj_r, code_obj_lb, code_obj_b,
                code_obj_rb);
    UI_BUTTONS(code_btn_close);

    /// The lines still to come.
    std::deque<const TutorialMiniDialogData*> dialogList;
    const TutorialMiniDialogData* nowTutorialData = nullptr;
    /// Keeps a tap that was meant for the game from skipping the first line.
    float lockClickDelay = 0.5f;
    /// The control that the highlight follows while it may still be sliding into place.
    Handle<Rectangle> savedFromRect;
    float refreshHighlightTime = 0;
    Handle<Rectangle> maskRectTrans;

    static void CloseUI();

    void Init(const UIWindowInfo& info) override;
    void OnUpdate() override;

    /// Does nothing for an unknown dialog.
    void SetTutorialMiniDialog(std::string_view dialogId);
    void NextDialog();
    void SetTutorialDialogData(const TutorialMiniDialogData& line);
    void HighlightRect(Handle<Rectangle> fromRect);
    void HighlightWorldObject(ObjectHandle worldTarget, Vec3 localScale);
    /// Taps then go through to what is behind.
    void DisableCloseButton();

private:
    void PlaceBalloon(const TutorialMiniDialogData& line) const;
    void ShowPortrait(const TutorialMiniDialogData& line) const;
    /// None for a value that is not one of the nine.
    ObjectHandle Anchor(UITutorialDialogBaseType type) const;
    void CentreHighlightOn(Vec2 pixel) const;
};

} // namespace velmora
