/*
 * Introduces one hero with a camp logo, a line of dialogue and a voice, and then closes itself.
 * SetUnitData requests the voice clips and starts Speak, which runs the whole sequence on timed
 * waits without any input. Closing releases the voices again.
 */
#include "game/screens/randombox/ui_random_box_character_dialogue.h"

#include "engine/scene/Templates.h"
#include "game/data/Locale.h"
#include "game/data/UnitTables.h"
#include "game/record/LocalSettings.h"
#include "game/screens/hero/ui_unit_detail_3d.h"
#include "game/services/SoundManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {
namespace {

constexpr float kSecondsBeforeVoice = 2;
constexpr float kSecondsAfterVoice = 0.5f;
constexpr float kSecondsWithoutVoice = 3.5f;

} // namespace

ENGINE_COMPONENT(ui_random_box_character_dialogue);

void ui_random_box_character_dialogue::Init(const UIWindowInfo&) {
    ShowLogo(CampType::none);
    HideEffects();
}

void ui_random_box_character_dialogue::SetUnitData(const UnitData& hero) {
    // The clips are requested before the routine starts, and Speak first plays one about 0.3 + 2 =
    // 2.3 seconds later.
    SoundManager::Instance->LoadUnitVoice(hero.strId, SoundManager::VoiceClipCategory::randomBox);
    // The routine keeps a pointer to the hero, so the data must outlive the whole sequence.
    StartRoutine(Speak(&hero));
}

void ui_random_box_character_dialogue::ShowLogo(CampType camp) const {
    code_obj_logo_darkBox->SetActive(camp == CampType::darkBox);
    code_obj_logo_wildus->SetActive(camp == CampType::wildus);
    code_obj_logo_brightChuru->SetActive(camp == CampType::brightChuru);
    code_obj_logo_mystic->SetActive(camp == CampType::mystic);
    // Stella shares the logo of noble, and none matches no logo, which is how Init hides them all.
    code_obj_logo_noble->SetActive(camp == CampType::noble || camp == CampType::stella);
}

Routine ui_random_box_character_dialogue::Speak(const UnitData* hero) {
    StartEffect("fade_in_white", kFadeSeconds);
    ShowLogo(hero->campType);
    co_await Seconds(kFadeSeconds);

    code_text_pick_up_dialogue->text = Locale::Get("ui.randomBox.dialog." + hero->strId);
    co_await Seconds(kSecondsBeforeVoice);

    // The value returned by PlayUnitVoice is used as seconds: a voice of 3 seconds gives a wait of
    // 3.5. With the voice language Unknown nothing is played, and the fixed wait leaves time to
    // read.
    const float speaking =
        VelmoraManager::settings.voiceLanguage == DeviceLanguage::Unknown
            ? kSecondsWithoutVoice
            : SoundManager::Instance->PlayUnitVoice(hero->strId, "randomBox.dialog") + kSecondsAfterVoice;
    co_await Seconds(speaking);

    StartEffect("fade_out_white", kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    Close();
}

void ui_random_box_character_dialogue::OnClosed() {
    // The hero view may not be open; if it is, its model can be rotated again.
    if (const auto heroView = UIManager::LatestSub<ui_unit_detail_3d>())
        heroView->rotationEnabled = true;
    SoundManager::Instance->UnloadUnitVoiceAll();
    ScreenEffectWindow::OnClosed();
}

} // namespace velmora
