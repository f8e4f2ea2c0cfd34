/*
 * Shows a tutorial dialog line by line and can cut a hole in the dimmed screen around a control or
 * a world object. SetTutorialMiniDialog queues the lines, and NextDialog takes one off the front
 * for each accepted tap until the empty queue closes the window. Init caches maskRectTrans, which
 * the highlight methods use, so it has to run before them. OnUpdate counts down the tap delay and
 * keeps a highlight on its control for a while.
 */
#include "game/tutorial/ui_tutorial_mini_dialog.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/HoleMask.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/TutorialTables.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIManager.h"

namespace velmora {
namespace {

constexpr float kHighlightFollowSeconds = 1;

/// The anchors are numbered row by row from the top left.
Vec2 PivotAt(UITutorialDialogBaseType anchor) {
    // Anchor 5, the right one in the middle row, gives (2, 1) / 2 = (1, 0.5): the balloon then
    // meets the anchor with that same side and extends inward.
    return Vec2(ToInt(anchor) % 3, 2 - ToInt(anchor) / 3) / 2.f;
}

} // namespace

ENGINE_COMPONENT(ui_tutorial_mini_dialog);

void ui_tutorial_mini_dialog::CloseUI() {
    if (const Handle<ui_tutorial_mini_dialog> dialog = UIManager::Latest<ui_tutorial_mini_dialog>())
        dialog->Close();
}

void ui_tutorial_mini_dialog::Init(const UIWindowInfo&) {
    maskRectTrans = code_obj_dim_mask->GetComponent<Rectangle>();
    code_obj_dim_mask->GetComponent<HoleMask>()->SetEnabled(false);
}

void ui_tutorial_mini_dialog::OnUpdate() {
    // Unscaled time, so a paused game does not hold up the tap delay or the highlight.
    lockClickDelay -= Time::UnscaledDelta();
    if (!savedFromRect)
        return;
    HighlightRect(savedFromRect);
    refreshHighlightTime += Time::UnscaledDelta();
    if (refreshHighlightTime > kHighlightFollowSeconds)
        savedFromRect = nullptr;
}

void ui_tutorial_mini_dialog::SetTutorialMiniDialog(std::string_view dialogId) {
    const auto& dialogs = DM::Instance->tutorialMiniDialogData.dialogDic;
    if (const auto lines = dialogs.find(dialogId); lines != dialogs.end()) {
        dialogList.assign(lines->second.begin(), lines->second.end());
        NextDialog();
    }
}

void ui_tutorial_mini_dialog::NextDialog() {
    // With three lines the first shows at once, two taps bring the others, and the third tap finds
    // the queue empty.
    if (dialogList.empty()) {
        Close();
        return;
    }
    const TutorialMiniDialogData& line = *dialogList.front();
    dialogList.pop_front();
    SetTutorialDialogData(line);
}

void ui_tutorial_mini_dialog::SetTutorialDialogData(const TutorialMiniDialogData& line) {
    nowTutorialData = &line;
    code_img_dim->Owner().SetActive(line.darkBack);
    PlaceBalloon(line);
    code_text_explan->text = Locale::Get("tutorial.miniDialog." + line.stringId);
    ShowPortrait(line);
}

void ui_tutorial_mini_dialog::PlaceBalloon(const TutorialMiniDialogData& line) const {
    SceneObject& balloon = *code_obj_text_balloon;
    if (const ObjectHandle base = Anchor(line.baseUI)) {
        balloon.GetComponent<Rectangle>()->SetPivot(PivotAt(line.baseUI));
        balloon.SetParent(base, false);
    }
    // Puts the balloon exactly on its anchor. The mix below relies on this, as it reads the
    // balloon's position as that of the base.
    balloon.SetLocalPosition(kZero);
    // The ratio is the share of the base: with the base at x = 0, the second anchor at 100 and a
    // ratio of 0.25, the balloon lands at 75.
    if (const ObjectHandle second = Anchor(line.secondUI))
        balloon.SetPosition(glm::mix(second->Position(), balloon.Position(), line.baseSecondRatio));
}

ObjectHandle ui_tutorial_mini_dialog::Anchor(UITutorialDialogBaseType type) const {
    // In the same order as PivotAt counts, so the two must change together.
    const std::array anchors{code_obj_lt, code_obj_t,  code_obj_rt, code_obj_l, code_obj_c,
                             code_obj_r,  code_obj_lb, code_obj_b,  code_obj_rb};
    return ToInt(type) < std::ssize(anchors) ? anchors.at(ToInt(type)) : nullptr;
}

void ui_tutorial_mini_dialog::ShowPortrait(const TutorialMiniDialogData& line) const {
    // A position that is neither "left" nor "right" hides both portraits.
    const bool isLeft = line.portraitPosition == "left";
    code_img_left_character->Owner().SetActive(isLeft);
    code_img_right_character->Owner().SetActive(line.portraitPosition == "right");
    (isLeft ? code_img_left_character : code_img_right_character)->sprite =
        line.iconName.empty() ? nullptr : ResourceManager::GetSpriteFromIconFolder("Unit_long/" + line.iconName);
}

void ui_tutorial_mini_dialog::HighlightRect(Handle<Rectangle> fromRect) {
    savedFromRect = fromRect;
    CentreHighlightOn(fromRect->ScreenArea().Center());
    maskRectTrans->SetSize(fromRect->Size());
}

void ui_tutorial_mini_dialog::HighlightWorldObject(ObjectHandle worldTarget, Vec3 localScale) {
    CentreHighlightOn(Camera::Main()->WorldToScreenPoint(worldTarget->Position()));
    code_obj_dim_mask->SetLocalScale(localScale);
}

void ui_tutorial_mini_dialog::CentreHighlightOn(Vec2 pixel) const {
    code_obj_dim_mask->GetComponent<HoleMask>()->SetEnabled(true);
    // The mask is placed in its parent's space, so the pixel is converted to that first; value()
    // throws if the conversion yields no point.
    const Handle<Rectangle> frame = code_obj_dim_mask->Parent()->GetComponent<Rectangle>();
    maskRectTrans->SetAnchoredPosition(frame->ScreenToLocal(pixel, nullptr).value());
}

void ui_tutorial_mini_dialog::DisableCloseButton() {
    if (const Handle<Image> own = Owner().GetComponent<Image>())
        own->raycastTarget = false;
    code_img_dim->raycastTarget = false;
    code_btn_close->Owner().SetActive(false);
}

void ui_tutorial_mini_dialog::OnClick_code_btn_close() {
    if (lockClickDelay <= 0)
        NextDialog();
}

} // namespace velmora
