/*
 * Drives the settings window by taps and compares what SaveData has stored, what the controls show
 * and what the engine applies. The fixture opens the window from its button and turns to one tab;
 * the window is looked up afresh at each use, because tests close it, reopen it or restart the
 * game. A language change under a running battle and a login to the platform show how the window
 * works with the rest of the game.
 */
#include "engine/core/Screen.h"
#include "engine/platform/System.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostProcess.h"
#include "engine/ui/Slider.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleManager.h"
#include "game/data/DM.h"
#include "game/network/GameBaseManager.h"
#include "game/record/SaveData.h"
#include "game/screens/account/ui_setting_popup.h"
#include "game/services/CameraManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_normal_popup.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

class SettingsTest : public GameTest {
protected:
    void OpenTab(const std::string& tab) {
        game->Tap("code_btn_setting");
        game->Tap("code_btn_tab_" + tab);
    }

    static Handle<ui_setting_popup> Window() { return UIManager::Latest<ui_setting_popup>(); }
};

TEST_F(SettingsTest, SlidersAndSwitchesAreStoredAtOnceAndShownAgain) {
    OpenTab("game");
    game->Tap("code_slider_sound_effect");
    game->Tap("code_btn_switch_blacksmith");
    const LocalSettings stored = SaveData::LoadLocalSetting();
    EXPECT_NEAR(stored.soundVolumeDic.at(SoundType::SFX), 0.5f, 0.01f);
    // One slider sets both SFX and UI, so the two must be equal, while BGM and Voice stay at their
    // full value of 1.
    EXPECT_EQ(stored.soundVolumeDic.at(SoundType::UI), stored.soundVolumeDic.at(SoundType::SFX));
    EXPECT_EQ(stored.soundVolumeDic.at(SoundType::BGM), 1);
    EXPECT_EQ(stored.soundVolumeDic.at(SoundType::Voice), 1);
    EXPECT_FALSE(stored.pushAlarmDic.at(PushAlarmType::LocalBlackSmith));

    Restart();
    OpenTab("game");
    // After the restart the window is a new one, so these values can come only from what was
    // stored before. The deco switch was not touched and shows that its neighbour's change did not
    // spread.
    EXPECT_NEAR(Window()->code_slider_sound_effect->Value(), 0.5f, 0.01f);
    EXPECT_FALSE(Window()->code_obj_switch_blacksmith_on->IsActive());
    EXPECT_TRUE(Window()->code_obj_switch_deco_on->IsActive());
}

TEST_F(SettingsTest, GraphicChoicesAreCoupledStoredAndApplied) {
    using enum GraphicSettingType;
    // Each row states the whole outcome after its tap, on top of what the rows before it left, so
    // the order matters. After the Low preset, resolution_280 changes only the scale, from 0.5 to
    // 0.625, and turns the preset into Custom. Switching an effect on by hand brings sharpen with
    // it, and switching sharpen off takes dof and bloom along, whereas the Medium preset has dof
    // without sharpen.
    const struct {
        std::string button;
        GraphicSettingType preset;
        int frameRate;
        float renderScale;
        int shadows;
        bool dof, bloom, sharpen;
    } steps[] = {
        {"maximum_frame_60", High, 60, 0.8f, 3, true, false, true},
        {"maximum_frame_30", Custom, 30, 0.8f, 3, true, false, true},
        {"graphic_option_low", Low, 30, 0.5f, 0, false, false, false},
        {"resolution_280", Custom, 30, 0.625f, 0, false, false, false},
        {"shadow_low", Custom, 30, 0.625f, 1, false, false, false},
        {"switch_bloom", Custom, 30, 0.625f, 1, false, true, true},
        {"graphic_option_medium", Medium, 30, 0.625f, 2, true, false, false},
        {"switch_dof", Custom, 30, 0.625f, 2, false, false, false},
        {"switch_dof", Custom, 30, 0.625f, 2, true, false, true},
        {"graphic_option_very_high", Best, 60, 0.8f, 3, true, true, true},
        {"graphic_option_custom", Custom, 60, 0.8f, 3, true, true, true},
        {"switch_sharpen", Custom, 60, 0.8f, 3, false, false, false},
    };
    // A fine phone screen, on which every preset draws the 3-D view below full size.
    const float monitorDpi = std::exchange(Screen::dpi, 400.f);
    // The settings are refreshed after the density has been replaced, so that the first step
    // already starts from the new screen.
    VelmoraManager::settings.RefreshGraphicSettings();
    OpenTab("graphic");
    const auto post = CameraManager::Instance->gameCamera->Owner().GetComponent<PostProcess>();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        game->Tap("code_btn_" + step.button);
        const LocalSettings stored = SaveData::LoadLocalSetting();
        EXPECT_EQ(std::tie(stored.graphicSettingType, stored.tragetFrameRate, stored.dof, stored.bloom, stored.sharpen),
                  std::tie(step.preset, step.frameRate, step.dof, step.bloom, step.sharpen));
        EXPECT_FLOAT_EQ(Graphics::renderScale, step.renderScale);
        EXPECT_EQ(Graphics::qualityLevel, step.shadows);
        // The component follows sharpen alone: under the Medium preset dof is stored as on, yet
        // the component is off. Its bloom flag therefore counts only while it is enabled.
        EXPECT_EQ(post->IsEnabled(), step.sharpen);
        EXPECT_EQ(post->IsEnabled() && post->bloom, step.bloom);
        // Switch buttons and others without a check mark give an empty handle here and are passed
        // over; where there is a mark, the button just tapped must show it.
        if (const ObjectHandle check =
                Window()->FindTransByName("code_btn_" + step.button)->Find("bg/code_obj_check")) {
            EXPECT_TRUE(check->IsActive());
        }
    }
    // The density belongs to Screen and outlives this test, so it is put back for those that
    // follow. A failed EXPECT does not leave the function, so this line is still reached after
    // one.
    Screen::dpi = monitorDpi;
}

TEST_F(SettingsTest, ALanguageChangeReplacesTheTablesUnderTheRunningBattle) {
    OpenTab("language");
    // Leaving the tab and coming back shows that the list is not filled a second time, which would
    // leave more than three children.
    game->Tap("code_btn_tab_game");
    game->Tap("code_btn_tab_language");
    game->RunFrames();
    EXPECT_EQ(Window()->code_obj_content_lang->Children().size(), 3u) << "two languages and the template";

    // Holding the old tables keeps them comparable with the new ones, and the battle is held so
    // that the same one can be watched across the change.
    const Handle<DM> tables = DM::Instance;
    const std::shared_ptr<Battle> battle = BattleManager::Instance->battleList.at(0);
    game->Tap("code_btn_language#1");
    EXPECT_NE(DM::Instance, tables);
    EXPECT_TRUE(ScreenReader::Shows("일본어"));
    const float before = battle->unscaledPlayTime;
    // Of the 20 seconds waited, more than 19 must have passed in the battle, so it neither stopped
    // nor was replaced when the tables were.
    game->Wait(20);
    EXPECT_GT(battle->unscaledPlayTime, before + 19);

    // Back at the first language there is nothing to restart for, and a button still acts only once.
    game->Tap("code_btn_language#2");
    game->Tap("code_btn_tab_game");
    // One tap must flip the switch once. Were the button listened to twice, the setting would go
    // from true to false and back to true.
    game->Tap("code_btn_switch_deco");
    EXPECT_FALSE(VelmoraManager::settings.pushAlarmDic.at(PushAlarmType::LocalDeco));
    game->Tap("code_btn_close");
    EXPECT_FALSE(ScreenReader::IsOpen("ui_normal_popup"));

    OpenTab("language");
    game->Tap("code_btn_voice#2");
    game->Tap("code_btn_close");
    // Closing asks with a popup this time, because the voice language differs from the one the
    // window was opened with.
    EXPECT_TRUE(ScreenReader::IsOpen("ui_normal_popup"));
    EXPECT_EQ(SaveData::LoadLocalSetting().voiceLanguage, DeviceLanguage::Japanese);
}

TEST_F(SettingsTest, TheInfoTabOpensPagesAndCopiesTheId) {
    std::vector<std::string> opened;
    System::urlOpened.Add([&](const std::string& url) { opened.push_back(url); });
    VelmoraManager::gameServerType = ServerServiceType::Stage;
    OpenTab("information");
    EXPECT_FALSE(ScreenReader::FindControl("code_btn_coupon"));
    game->Tap("code_btn_user_agreement");
    // The language is changed directly while the window stays open, so the second tap must choose
    // its page at that moment. The page on personal information has no Korean ending even then.
    VelmoraManager::settings.language = DeviceLanguage::Korean;
    game->Tap("code_btn_user_agreement");
    game->Tap("code_btn_personal_information");
    using testing::EndsWith;
    EXPECT_THAT(opened, testing::ElementsAre(EndsWith(".com/terms-of-service/"), EndsWith(".com/terms-of-service-kr/"),
                                             EndsWith(".com/privacy-policy/")));
    game->Tap("code_btn_user_id");
    const Handle<ui_normal_popup> idPopup = UIManager::Latest<ui_normal_popup>();
    EXPECT_EQ(idPopup->code_text_title->text, "");
    EXPECT_EQ(idPopup->code_text_dsc->text, std::to_string(User().userSid));
    game->Tap("code_btn_ok");
    EXPECT_EQ(System::Clipboard(), std::to_string(User().userSid));
}

TEST_F(SettingsTest, LinkingAndLoggingOutNeedThePlatform) {
    OpenTab("information");
    for (const char* button : {"code_btn_google_account", "code_btn_logout", "code_btn_ok"})
        game->Tap(button);
    game->Wait(1);
    // Without a platform, linking and logging out must leave nothing open above the settings
    // window.
    EXPECT_EQ(UIManager::Instance->GetLatestUI(), Window());

    GameBaseManager platform;
    // The login starts inside the callback of Initialize, so it is not asked for before the
    // initialisation has reported back.
    platform.sdk.Initialize({"test", "1", "en", "store"}, [&](const auto&) { platform.sdk.Login("guest", {}); });
    // The sdk is updated at the end of each frame, so the waits below also give it time to answer.
    game->frameEnded.Add([&] { platform.sdk.Update(); });
    game->Wait(1);
    game->Tap("code_btn_google_account");
    game->Wait(1);
    EXPECT_FALSE(Window()->code_btn_google_account->interactable);
    EXPECT_TRUE(Window()->code_obj_google_account_on->IsActive());
    EXPECT_TRUE(Window()->code_btn_apple_account->interactable);

    // With a platform, logging out takes two confirmations, after which the next run has to show
    // the login and the game asks to quit.
    for (const char* button : {"code_btn_logout", "code_btn_ok", "code_btn_ok"})
        game->Tap(button);
    EXPECT_TRUE(SaveData::NeedToShowLoginUI());
    EXPECT_TRUE(System::QuitRequested());
}

} // namespace
} // namespace velmora
