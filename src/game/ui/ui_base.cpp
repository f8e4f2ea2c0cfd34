/*
 * Carries a window through its life, from preparation to closing. OnCreate gathers the tweens,
 * PreInit stores the descriptor, binds the controls and sets up the backdrop and touch handling,
 * and OnClosed takes the sub windows down with their owner. Loops that call into other windows run
 * over a copy of the list, because such a call may change the list. The static helpers find
 * objects by name, play a button's sound or effect and change a text's font and material name for
 * the current language.
 */
#include "game/ui/ui_base.h"

#include "engine/platform/System.h"
#include "game/data/DM.h"
#include "game/data/FontConfigData.h"
#include "game/data/Locale.h"
#include "game/data/SoundTables.h"
#include "game/data/TableIndexes.h"
#include "game/services/SoundManager.h"
#include "game/services/effects/TweenPosition.h"
#include "game/services/effects/TweenScale.h"
#include "game/ui/UIManager.h"
#include "game/ui/effects/CaptureAndBlurUI.h"
#include "game/utility/Actions.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

/// The name of the target language's material for one of the Korean font's.
std::string TargetMaterialName(const std::string& name, const TMPFontInfo& korean, const TMPFontInfo& target) {
    // This is the fallback result: with font names FontA and FontB, "FontA Outline" becomes "FontB
    // Outline". Only a name ending in "Material" is looked up among the language's own materials.
    std::string renamed = StringExtensions::Replace(name, korean.fontName, target.fontName);
    const auto* materials = FindEntry(FontConfigData::Instance().language_NameMaterialDic, target.langKey);
    if (!materials || !name.ends_with("Material"))
        return renamed;
    // The plain material of a font is whichever of the language's materials is plain.
    const auto plain = std::ranges::find_if(materials->begin(), materials->end(),
                                            [](const auto& entry) { return entry.first.ends_with("Material"); });
    return plain == materials->end() ? renamed : plain->first;
}

} // namespace

void ui_base::OnCreate() {
    // The tweens are gathered once, so IsTweenEnd does not wait for any that are added later.
    tweenPosition_ = Owner().GetComponentsInChildren<TweenPosition>();
    tweenScale_ = Owner().GetComponentsInChildren<TweenScale>();
}

void ui_base::PreInit(const UIWindowInfo& info) {
    // The descriptor is stored first because both preparing methods read it. The backdrop comes
    // before the touch handling, which adds a clear image only where no image exists yet.
    uiWindowInfo = info;
    BindControls(Object(), this);
    if (info.BlursBackdrop())
        PrepareBlurredBackdrop();
    if (info.backgroundTouchActionType != UIBackgroundTouchActionType::Pass)
        PrepareBackgroundTouch();
}

void ui_base::PrepareBlurredBackdrop() {
    const Handle<Image> backdrop = Owner().GetOrAddComponent<Image>();
    const Handle<CaptureAndBlurUI> ownBlur = Owner().GetComponent<CaptureAndBlurUI>();
    // If a blur already exists, its picture is shared instead of captured again, and this window's
    // own blur is switched off. The picture keeps full brightness for BlurHide and is dimmed to
    // 0.6 otherwise. Without an earlier blur the window uses its own, which is added here if the
    // template has none.
    if (const Handle<CaptureAndBlurUI> firstBlur = UIManager::Instance->GetFirstBlur()) {
        if (ownBlur)
            ownBlur->SetEnabled(false);
        const float brightness = uiWindowInfo.hideBeforeUIType == UIHideBeforeUIType::BlurHide ? 1 : 0.6f;
        backdrop->sprite = firstBlur->blurImage->sprite;
        backdrop->color = {brightness, brightness, brightness, 1};
    } else if (!ownBlur) {
        const Handle<CaptureAndBlurUI> blur = Owner().AddComponent<CaptureAndBlurUI>();
        blur->blurImage = backdrop;
        blur->StartCaptureAndBlur(false);
    }
}

void ui_base::PrepareBackgroundTouch() {
    if (!Owner().GetComponent<Image>())
        Owner().AddComponent<Image>()->color = kClear;
    const UIBackgroundTouchActionType action = uiWindowInfo.backgroundTouchActionType;
    // The image alone is enough to hold back input, so no button is needed for this action.
    if (action == UIBackgroundTouchActionType::PreventInput)
        return;
    Event<>& click = Owner().GetOrAddComponent<Button>()->onClick;
    // Earlier handlers are dropped, so that a touch on the background does only what the
    // descriptor asks for.
    click.Clear();
    click.Add([this, action] { action == UIBackgroundTouchActionType::Close ? Close() : OnClickOK(); });
}

void ui_base::Init(const UIWindowInfo& info) {
    uiWindowInfo = info;
}

void ui_base::AddChild(Handle<ui_base> child) {
    children.push_back(child);
}

void ui_base::RemoveChild(Handle<ui_base> child) {
    std::erase(children, child);
}

void ui_base::Show(bool on) {
    Owner().SetActive(on);
    for (const Handle<ui_base>& child : std::vector(children))
        child->Show(on);
}

void ui_base::OnClosed() {
    for (const Handle<ui_base>& child : std::vector(children)) {
        // The flag is set before the call, so a child's OnClosed runs at most once through here,
        // even if closing leads back to the same child. The child closes its own sub windows
        // before its object is destroyed.
        if (!std::exchange(child->closed_, true))
            child->OnClosed();
        Destroy(child->Object());
    }
    children.clear();
}

void ui_base::OnTransitionAction() {
    RunIfSet(transitionAction_);
}

void ui_base::RefreshByTutorial(bool callInTutorial, bool callInTutorialAction) {
    for (const Handle<ui_base>& child : std::vector(children))
        if (child)
            child->RefreshByTutorial(callInTutorial, callInTutorialAction);
}

void ui_base::Close() {
    // Without a manager, closing does nothing.
    if (UIManager::Instance)
        UIManager::Instance->CloseUI(this);
}

void ui_base::OnBackKey() {
    switch (uiWindowInfo.backKeyActionType) {
    case UIBackKeyActionType::CloseAppPopup:
        UIManager::Instance->OpenConfirmPopup_OkCancel("", Locale::Get("ui.popup.exit.msg"), [] { System::Quit(); });
        break;
    case UIBackKeyActionType::Close: Close(); break;
    // The descriptor may ask for an action that nobody has set, in which case the key has no
    // effect.
    case UIBackKeyActionType::DoAction: RunIfSet(onBackKey); break;
    case UIBackKeyActionType::Skip:
    case UIBackKeyActionType::Ignore: break;
    }
}

bool ui_base::IsTweenEnd() const {
    // A tween that no longer exists counts as finished, so it cannot hold the window up. A window
    // without tweens is finished from the start.
    const auto finished = [](const auto& tween) { return !tween || tween->isFinish; };
    return std::ranges::all_of(tweenPosition_, finished) && std::ranges::all_of(tweenScale_, finished);
}

void ui_base::AddHideBeforeUI(Handle<ui_base> ui) {
    // A window that is already hidden is not remembered, since UnHideAllBeforeUI would otherwise
    // show one that this window did not hide.
    if (!ui->Owner().IsActive())
        return;
    ui->Show(false);
    hideBeforeList.push_back(ui);
}

void ui_base::UnHideAllBeforeUI() {
    for (const Handle<ui_base>& ui : std::vector(hideBeforeList))
        if (ui)
            ui->Show(true);
}

ObjectHandle ui_base::FindTransByName(ObjectHandle root, std::string_view name) {
    ObjectHandle found;
    WalkControls(root, [&](SceneObject& object) {
        // The walk continues after a match, and the test of found keeps the first of several
        // objects with the same name. With no match the result is an empty handle.
        if (!found && object.name == name)
            found = &object;
    });
    return found;
}

void ui_base::OnPlaySound(const std::string& uiName, const std::string& buttonName) {
    if (SoundManager::Instance)
        SoundManager::Instance->PlaySound(uiName, buttonName);
}

void ui_base::OnPlayEffect(const std::string& uiName, ObjectHandle button) {
    const SoundUseData* use = DM::Instance->soundUseData.GetSoundUseData(uiName, button->name);
    if (!use || use->fxNameInChildren.empty())
        return;
    if (const ObjectHandle effect = button->Find(use->fxNameInChildren)) {
        // Switching the effect off and on again makes it start over when it is still active from
        // an earlier press.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void ui_base::ChangeLanguage(Handle<Text> text) {
    const DeviceLanguage language = Locale::CurrentLanguage();
    // Templates already carry the Korean font, so that language needs no change.
    if (!text || language == DeviceLanguage::Korean)
        return;
    if (text->fontMaterial.name.empty()) {
        Log::Warning("ChangeLanguage: tmp of {} has no font material!!!", text->Owner().name);
        return;
    }
    const std::vector<TMPFontInfo>& fonts = FontConfigData::Instance().tmpFontInfos;
    const auto korean = std::ranges::find(fonts, "kr", &TMPFontInfo::langKey);
    const auto target = std::ranges::find(fonts, language, &TMPFontInfo::language);
    // Both entries are needed, the Korean one for the name to replace and the target for the new
    // font. A text that already has the target font is left alone, so calling this twice does not
    // rename its material twice.
    if (korean == fonts.end() || target == fonts.end() || text->font == target->fontAsset)
        return;
    // A material inks every font alike, so only its name follows the font.
    text->font = target->fontAsset;
    text->fontMaterial.name = TargetMaterialName(text->fontMaterial.name, *korean, *target);
}

void ui_base::FindAndChangeLanguage(ObjectHandle root) {
    // Objects without a text give an empty handle, which ChangeLanguage ignores.
    WalkControls(root, [](SceneObject& object) { ChangeLanguage(object.GetComponent<Text>()); });
}

} // namespace velmora
