/*
 * Hosts the lobby's tabs and decides what may pop up over them. Init builds the panels, selects
 * the battle tab, and then starts the music and the popup checks; Show repeats the last two and
 * re-enters the current tab whenever the window comes back. The popup checks try tutorials first,
 * then surveys, and after that the notice, which is queued until the main window is the only one
 * open.
 */
#include "game/screens/lobby/ui_main.h"

#include "engine/platform/StoredSettings.h"
#include "engine/scene/Templates.h"
#include "game/data/Locale.h"
#include "game/record/UserData.h"
#include "game/screens/account/ui_review_popup.h"
#include "game/screens/hero/UIMainHeroBreak.h"
#include "game/screens/lobby/LobbyTutorials.h"
#include "game/screens/lobby/UIMainBattleBreak.h"
#include "game/screens/lobby/UIMainShopBreak.h"
#include "game/screens/randombox/UIMainRandomBoxBreak.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/ui_sub_top.h"
#include "game/utility/DateTime.h"
#include "game/utility/VLUtility.h"
#include "game/utility/VLUtility_Bytes.h"

namespace velmora {
namespace {

// The callbacks hold the panel by reference, so it must outlive its tab. The window's shared
// pointers see to that, and must not be given other panels once InitTab has run.
template <class Panel> TabData TabOf(std::string name, Handle<Button> button, ObjectHandle marker, Panel& panel) {
    return {.name = std::move(name),
            .button = button,
            .activeObject = marker,
            .group = panel.obj,
            .onActivateTabGroup = [&panel] { panel.OnActive(); },
            .onInActivateTabGroup = [&panel] { panel.OnInActive(); }};
}

// Tries the tutorials in the order of the table and stops at the first that starts. A tutorial
// whose condition is false is not asked for, which matters because StartIfReady starts it. At
// progress 6, with no equipment and the clear reward tutorial not yet cleared, it asks for that
// one and then for the outfield one.
bool StartLobbyTutorial(const Packet_User& user) {
    const Packet_GameProgress& progress = user.gameProgress;
    const std::string clearReward = "1000000_clear_reward_tutorial";
    const bool hasClaimed = progress.GetTutorialProgressType(clearReward) >= TutorialProgressType::Cleared;
    const std::pair<bool, std::string> tutorials[] = {
        {progress.towerProgress >= 3, clearReward},
        {progress.towerProgress >= 3 && hasClaimed, "1000010_levelup_tutorial"},
        {progress.towerProgress >= 6, "1000030_outfield_tutorial"},
        {progress.towerProgress >= 7, "1000040_patrol_tutorial"},
        {!user.equipmentManager.GetList().empty(), "1000020_equip_tutorial"},
    };
    return std::ranges::any_of(tutorials, [](const auto& tutorial) {
        return tutorial.first && LobbyTutorials::StartIfReady(tutorial.second);
    });
}

// Returns true just when the survey has been opened, so the caller can go on to the next one. An
// answered survey is not shown again, and none opens while a tutorial has steps to go.
bool OpenSurveyIfDue(const std::string& surveyId, int fromTowerProgress) {
    if (UserData::MyUserData->user.gameProgress.towerProgress < fromTowerProgress ||
        ui_review_popup::IsAnswered(surveyId) || !LobbyTutorials::AbleToOpenSuddenPopup())
        return false;
    UIManager::Open<ui_review_popup>()->SetSurveySid(surveyId);
    return true;
}

} // namespace

ENGINE_COMPONENT(ui_main);

void ui_main::Init(const UIWindowInfo&) {
    code_btn_shop->Owner().SetActive(false);
    InitTab();
    // The tabs must exist by now, and PlayMusic below depends on which one is selected.
    tabs.SelectTab("battle");
    PlayMusic();
    ShowNoticePopup();
}

void ui_main::InitTab() {
    shop = std::make_shared<UIMainShopBreak>(code_obj_shop_break, this);
    hero = std::make_shared<UIMainHeroBreak>(code_obj_hero_break, this);
    battle = std::make_shared<UIMainBattleBreak>(code_obj_battle_break, this);
    randomBox = std::make_shared<UIMainRandomBoxBreak>(code_obj_randombox_break, this);

    tabs.AddTab(TabOf("shop", code_btn_shop, code_obj_shop_on, *shop));
    tabs.AddTab(TabOf("hero", code_btn_hero, code_obj_hero_on, *hero));
    tabs.AddTab(TabOf("battle", code_btn_battle, code_obj_battle_on, *battle));
    tabs.AddTab(TabOf("randomBox", code_btn_randombox, code_obj_randombox_on, *randomBox));
}

void ui_main::Show(bool on) {
    ui_base::Show(on);
    // Before Init has selected a tab there is nothing to re-enter.
    if (!on || !tabs.CurrentTab)
        return;
    PlayMusic();
    // Called directly, because the tab is already the current one and has to redraw what changed
    // while the window was hidden.
    tabs.CurrentTab->onActivateTabGroup();
    ShowNoticePopup();
}

void ui_main::ShowUI() {
    code_obj_main->SetActive(true);
    // The window may have no top bar. If there is one, its amounts are brought up to date as it
    // returns.
    if (const Handle<ui_sub_top> topBar = UIManager::Instance->GetTopUI(this)) {
        topBar->Owner().SetActive(true);
        topBar->RefreshResource();
    }
}

void ui_main::HideUI() {
    code_obj_main->SetActive(false);
    if (const Handle<ui_sub_top> topBar = UIManager::Instance->GetTopUI(this))
        topBar->Owner().SetActive(false);
}

void ui_main::PlayMusic() const {
    SoundManager::Instance->PlaySound(tabs.IsSelected("randomBox") ? "randomBoxLobby" : "main");
}

void ui_main::ShowNoticePopup() {
    // Comes before the returns below, so tutorials and surveys are checked even when there is no
    // notice to show.
    CheckSubTutorial();

    const std::string notice = AnalyticsManager::GetRemoteConfig_String("notice");
    if (!AnalyticsManager::GetRemoteConfig_Bool("notice_popup") || notice.empty() ||
        UserData::MyUserData->user.gameProgress.towerProgress < 1)
        return;

    const std::string today = DateTime::Now().ToString("yyyyMMdd");
    const std::string hash = VLUtility::GetSHA256Hash(notice);
    // Both must match to skip the notice: it comes back on the next local day, and on the same day
    // if its text has changed.
    if (today == StoredSettings::GetString("NoticeDate") && hash == StoredSettings::GetString("NoticeHash"))
        return;

    UIManager::Instance->AddSuddenPopup(
        nullptr, [] { return UIManager::Instance->IsMainUIOpenedOnly(); },
        [notice] {
            UIManager::Instance->OpenConfirmPopup_Ok(Locale::Get("ui.notice.title"),
                                                     VLUtility::FormatCustomTags(notice));
        });
    // Noted when the popup is queued, not when it opens, so another Show in the meantime does not
    // queue the same notice twice.
    StoredSettings::SetString("NoticeDate", today);
    StoredSettings::SetString("NoticeHash", hash);
    StoredSettings::Flush();
}

void ui_main::CheckSubTutorial() {
    // Opens one thing at most. At progress 14 a player who has not answered survey_01 gets that
    // first, and survey_02 follows on a later check once the first is answered.
    if (!StartLobbyTutorial(UserData::MyUserData->user) && !OpenSurveyIfDue("survey_01", 5))
        OpenSurveyIfDue("survey_02", 14);
}

void ui_main::OnClick_code_btn_hero() {
    tabs.SelectTab("hero");
}

void ui_main::OnClick_code_btn_battle() {
    tabs.SelectTab("battle");
}

void ui_main::OnClick_code_btn_randombox() {
    tabs.SelectTab("randomBox");
}

} // namespace velmora
