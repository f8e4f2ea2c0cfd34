/*
 * Plays through the window manager of a running game: how windows stack, hide one another and
 * close, and how dialogs, toasts, the wait indicator, the input lock, delayed popups and the top
 * bar behave. A test opens windows through the manager, then uses the fixture's game object to
 * tap, type or let time pass, and finally reads the stacks, the handles or the texts on screen.
 * Much of the work happens only when a frame runs, so the frames between an action and its check
 * are part of the test. The lobby window ui_main is already open at the bottom of the stack when a
 * test begins.
 */
#include "game/ui/UIManager.h"

#include "engine/platform/System.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Rectangle.h"
#include "game/battle/BattleManager.h"
#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"
#include "game/services/CameraManager.h"
#include "game/services/InputManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/WindowCheck.h"
#include "game/ui/dialogs/ui_normal_popup.h"
#include "game/ui/dialogs/ui_popup_input2.h"
#include "game/ui/dialogs/ui_popup_net_waiting.h"
#include "game/ui/dialogs/ui_toast_message.h"
#include "game/ui/ui_sub_top.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UIManagerTest : public GameTest {
protected:
    using enum UIHideBeforeUIType;

    static UIManager& Windows() { return *UIManager::Instance; }
    static bool Shown(Handle<ui_base> window) { return window->Owner().IsActiveInHierarchy(); }

    /// An empty window that behaves as described.
    static Handle<ui_base> OpenBlank(UIWindowInfo info) {
        // The caller decides only the behaviour. The name is overwritten, so these windows share
        // one template, and several of them can be open at once with different descriptions.
        info.uiName = "ui_prevent_back";
        return Windows().OpenUI(info.uiName, false, {}, &info);
    }
};

TEST_F(UIManagerTest, EveryWindowsTemplateHoldsItsControls) {
    // Comparing the list itself, instead of a flag, makes a failure print the problems that were
    // found.
    EXPECT_THAT(FindWindowProblems(), IsEmpty());
}

// The folder can't be told from the name: ui_battle_field lies under 1_main, although
// ui_battle_on_ch lies under 2_battle.
TEST_F(UIManagerTest, TemplatePathsFollowTheFolderBeforeTheName) {
    const auto path = [](const char* name) { return Require(Windows().GetUIWindowInfo(name)).TemplatePath(); };
    EXPECT_EQ(path("ui_battle_field"), "UI/1_main/ui_battle_field");
    EXPECT_EQ(path("ui_battle_on_ch"), "UI/2_battle/ui_battle_on_ch");
    EXPECT_EQ(path("ui_select_server_popup"), "UI/1_main/ui_select_server_popup");
}

TEST_F(UIManagerTest, AWindowThatCannotOpenLeavesTheStacksAsTheyWere) {
    // Both expectations have to exist before the calls, because the messages are logged while the
    // calls are failing.
    const ExpectedLog unknown("couldn't find window info ui_nowhere");
    const ExpectedLog classless("couldn't find ui script: [ui_waiting_popup]");
    // The path begins with the lobby, which is open already, so it fails at its second name, when
    // the work on the path has begun.
    EXPECT_THROW(Windows().OpenUiWithPath("ui_main/ui_nowhere", true), std::runtime_error);
    EXPECT_THROW(Windows().OpenUI("ui_waiting_popup"), std::runtime_error);
    EXPECT_TRUE(Windows().IsMainUIOpenedOnly());

    // The failed path must have let go of the canvases.
    const Handle<ui_base> popup = Windows().OpenUI("ui_normal_popup");
    // The parent is fetched before closing, while the popup can still be asked for it. With its
    // only popup closed the layer should switch off; a canvas still held by the failed path would
    // keep it active.
    const ObjectHandle layer = popup->Owner().Parent();
    popup->Close();
    EXPECT_FALSE(layer->IsActive());
}

TEST_F(UIManagerTest, ClosingShowsAgainWhatOpeningHid) {
    const auto left = OpenBlank({.hideBeforeUIType = Leave});
    const auto covered = OpenBlank({.hideBeforeUIType = Leave});
    // Hide reaches only the window directly beneath: covered disappears, while left, one step
    // further down, stays visible.
    const auto hider = OpenBlank({.hideBeforeUIType = Hide});
    EXPECT_TRUE(Shown(left));
    EXPECT_FALSE(Shown(covered));

    const auto hiderOfAll = OpenBlank({.hideBeforeUIType = HideBeforeAll});
    EXPECT_FALSE(Shown(left) || Shown(hider));
    // Closing undoes only what this window hid itself. It brings back left and hider, but covered
    // was hidden by hider before, and hider is still open.
    hiderOfAll->Close();
    EXPECT_TRUE(Shown(left) && Shown(hider));
    EXPECT_FALSE(Shown(covered));

    // A popup hides other popups only.
    OpenBlank({.uiType = UIType::ModalPopup, .hideBeforeUIType = Hide});
    EXPECT_TRUE(Shown(hider));

    // The child's handle is copied first, because the list that holds it belongs to the window
    // about to go.
    const Handle<ui_base> topBar = hider->children.at(0);
    hider->Close();
    // A second call in the same frame must do no harm. The window still exists here; it and its
    // child are gone only after the next frame, when both handles turn false.
    hider->Close();
    EXPECT_TRUE(Shown(covered));
    game->RunFrames();
    EXPECT_FALSE(hider || topBar);
}

TEST_F(UIManagerTest, APathKeepsWhatItSharesWithTheStack) {
    const Handle<ui_base> lobby = Windows().GetLatestUI();
    Windows().OpenUiWithPath("ui_main/ui_prevent_back/ui_prevent_back", true);
    const Handle<ui_base> kept = Windows().uiList.at(1);
    // A leading slash makes no difference. The first two names match the open stack, so only the
    // third window is replaced, and finding the same handle at position 1 proves that the shared
    // window was kept and not opened anew.
    Windows().OpenUiWithPath("/ui_main/ui_prevent_back/ui_item_desc_balloon", true);
    EXPECT_THAT(Windows().GetCurrentPath(), ElementsAre("ui_main", "ui_prevent_back", "ui_item_desc_balloon"));
    EXPECT_EQ(Windows().uiList[1], kept);

    const auto stubborn = OpenBlank({.closeActionType = UICloseActionType::DontClose});
    // Closing stops at the first window that refuses. The topmost one does, so those beneath it
    // stay too: three from the path and this one make 4.
    Windows().CloseUiUntil("ui_main");
    EXPECT_EQ(Windows().uiList.size(), 4);
    stubborn->uiWindowInfo.closeActionType = UICloseActionType::Close;
    Windows().CloseUiUntil("ui_main");
    EXPECT_THAT(Windows().uiList, ElementsAre(lobby));
}

TEST_F(UIManagerTest, BlurredWindowsShareOnePictureAndSwitchTheViewOffOutsideAStageBattle) {
    Windows().battleOnlyMode = false;
    const auto first = OpenBlank({.hideBeforeUIType = BlurHide});
    const auto second = OpenBlank({.hideBeforeUIType = BlurHideDark});
    const Handle<Image> picture = first->Owner().GetComponent<Image>();
    const Handle<Image> reused = second->Owner().GetComponent<Image>();
    ASSERT_TRUE(picture->sprite);
    // The second window takes over the sprite of the first, and the darker variant differs only by
    // its tint, 0.6 instead of full brightness.
    EXPECT_EQ(reused->sprite, picture->sprite);
    EXPECT_FLOAT_EQ(reused->color.r, 0.6f);
    EXPECT_TRUE(CameraManager::Instance->IsCullingMaskZero());

    // The lobby's background battle is scenery that a window may switch off; any other battle holds the view.
    Windows().battleOnlyMode = true;
    // The first blurred window stays open, so there is still a reason to keep the view off while
    // the lobby battle runs.
    second->Close();
    ASSERT_TRUE(BattleManager::Instance->lobbyBattle);
    EXPECT_TRUE(CameraManager::Instance->IsCullingMaskZero());
    // Taking the lobby battle away makes the manager believe that another battle is on. No window
    // opens or closes here, so the mask has to be refreshed by hand, and the pointer is handed
    // back at the end.
    const BattleManager::BattlePtr lobbyBattle = std::exchange(BattleManager::Instance->lobbyBattle, nullptr);
    Windows().RefreshCameraCullMask();
    EXPECT_FALSE(CameraManager::Instance->IsCullingMaskZero());
    BattleManager::Instance->lobbyBattle = lobbyBattle;
}

TEST_F(UIManagerTest, ADialogRunsOneActionAndClosesEvenWhenThatFails) {
    std::vector<std::string> answers;
    const auto ask = [&] {
        Windows().OpenConfirmPopup_YesNo(
            "Title", "Sure?", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); });
    };
    ask();
    game->Tap("code_btn_cancel");
    ask();
    game->Tap("code_btn_ok");
    ask();
    // The back key gives the same answer as the cancel button, which accounts for the second "no".
    Windows().OnBackKeyDown();
    EXPECT_THAT(answers, ElementsAre("no", "yes", "no"));

    const ExpectedLog failure("broken action");
    // The failure ends up in the log and doesn't escape from the tap, and the dialog still leaves
    // the list.
    Windows().OpenConfirmPopup_Ok("", "Hello", [] { Fail("broken action"); });
    game->RunFrames();
    EXPECT_FALSE(ScreenReader::FindControl("code_btn_cancel"));
    game->Tap("code_btn_ok");
    EXPECT_THAT(Windows().modalPopupList, IsEmpty());
}

TEST_F(UIManagerTest, OnlyWebLinksOfADialogAreOpened) {
    std::vector<std::string> opened;
    System::urlOpened.Add([&](const std::string& url) { opened.push_back(url); });
    for (const std::string link : {"file:///etc/passwd", "https://velmora.example/news"}) {
        // The link encloses the whole message, so that a tap on the middle of the text lands on
        // it.
        Windows().OpenConfirmPopup_Ok("", "<link=\"" + link + "\">Readtherest</link>");
        game->Wait(0.5f);
        const Handle<ui_normal_popup> popup = UIManager::Latest<ui_normal_popup>();
        game->TapAt(popup->code_text_dsc->GetRectangle().ScreenArea().Center());
        game->RunFrames(2);
        popup->Close();
    }
    EXPECT_THAT(opened, ElementsAre("https://velmora.example/news"));
}

TEST_F(UIManagerTest, AToastIsReusedAndWaitsOutAPause) {
    Windows().OpenToastPopup("first", 1);
    game->Wait(0.8f);
    Windows().OpenToastPopup("second", 1);
    // Toasts are kept in the list of modal popups, so a length of 1 after two calls shows that
    // they don't pile up. Even so, a toast doesn't count as an open window in the check that
    // follows.
    ASSERT_EQ(Windows().modalPopupList.size(), 1);
    EXPECT_TRUE(Windows().IsMainUIOpenedOnly());

    const Handle<ui_toast_message> toast = UIManager::Latest<ui_toast_message>();
    // Three seconds are longer than the toast's duration of 1, yet with the time scale at zero it
    // neither fades nor closes. It goes after the scale is back at 1.
    VelmoraManager::Instance->SetTimeScale(0);
    game->Wait(3);
    EXPECT_TRUE(ScreenReader::Shows("second"));
    EXPECT_EQ(toast->Owner().GetComponent<CanvasGroup>()->alpha, 1);
    VelmoraManager::Instance->SetTimeScale(1);
    game->Wait(0.7f);
    EXPECT_FALSE(toast);
}

TEST_F(UIManagerTest, TheWaitIndicatorShowsLateAndBlocksOnlyWhenAskedTo) {
    // The dialog has to be opened first, so that it lies behind the indicator.
    Windows().OpenConfirmPopup_Ok("", "Behind");
    const auto waiting = UIManager::Open<ui_popup_net_waiting>();
    waiting->SetType(NetWaitBackType::DontShow, NetWaitIconType::ShowAfter3Sec, WaitingInputType::PreventInput);
    // The two waits straddle the limit: 2.9 seconds are too early for the icon, and 3.1 in total
    // are enough. The background has its own setting and stays off.
    game->Wait(2.9f);
    EXPECT_FALSE(waiting->code_img_waiting->IsRunning());
    game->Wait(0.2f);
    EXPECT_TRUE(waiting->code_img_waiting->IsRunning());
    EXPECT_FALSE(waiting->code_img_back->IsRunning());
    // Tap throws when it can't reach the control. Input is blocked here although no background is
    // shown.
    EXPECT_THROW(game->Tap("code_btn_ok"), std::runtime_error);

    waiting->SetType(NetWaitBackType::AlwaysShow, NetWaitIconType::AlwaysShow, WaitingInputType::AllowInput);
    game->Tap("code_btn_ok");
}

TEST_F(UIManagerTest, TheInputLockLeavesOneButtonAndTheNetworkDialogLiftsItForAWhile) {
    int answers = 0;
    Windows().OpenConfirmPopup_OkCancel("", "Locked", [&] { ++answers; });
    // The last argument names the one control left usable, as window/control.
    InputManager::InputLock(InputLockType::ExceptUI, {}, "ui_normal_popup/code_btn_ok");
    EXPECT_THROW(game->Tap("code_btn_cancel"), std::runtime_error);

    Windows().OpenConfirmNetFailPopup_Ok("", "Offline");
    // Both open dialogs have a code_btn_ok, so the window's name is needed to pick one. Once this
    // dialog is closed the old lock holds again: cancel is refused, and only the exempt button
    // answers.
    game->Tap("ui_confirm_network_failed/code_btn_ok");
    EXPECT_THROW(game->Tap("code_btn_cancel"), std::runtime_error);
    game->Tap("code_btn_ok");
    EXPECT_EQ(answers, 1);

    const ExpectedLog missing("Can't find lock except  ui : ui_normal_popup");
    // The named window was closed by the tap before, so the exemption finds nothing and logs that.
    // Lifting the lock must work all the same, which the tap in the lobby shows.
    InputManager::InputLock(InputLockType::ExceptUI, {}, "ui_normal_popup/code_btn_cancel");
    InputManager::InputLock(InputLockType::None);
    game->Tap("code_btn_notice");
    EXPECT_TRUE(ScreenReader::Shows(Locale::Get("ui.notice.title")));
}

TEST_F(UIManagerTest, SuddenPopupsOpenOnceAndInOrderWhenTheirTimeComes) {
    std::vector<int> opened;
    bool ready = false;
    Windows().AddSuddenPopup(
        nullptr, [&] { return ready; }, [&] { opened.push_back(1); });
    // An empty condition means that the popup may open at once, and the waiting first entry
    // doesn't hold it up. Its action adds another entry while the queue is being worked through,
    // so the queue must bear that. The order is 2, 3, and then 1 once ready turns true.
    Windows().AddSuddenPopup(nullptr, {}, [&] {
        opened.push_back(2);
        Windows().AddSuddenPopup(nullptr, {}, [&] { opened.push_back(3); });
    });
    game->RunFrames(3);
    ready = true;
    game->RunFrames(3);
    EXPECT_THAT(opened, ElementsAre(2, 3, 1));
}

TEST_F(UIManagerTest, TheTopBarFollowsSavesAndTheEnergyClock) {
    const Handle<ui_sub_top> bar = Windows().GetTopUI();
    bar->SetUIResourceInfoByUIName("ui_main");
    EXPECT_EQ(bar->resources.size(), 3);
    EXPECT_FALSE(bar->code_btn_admin->IsRunning());

    User().gem = 1234567;
    User().energy = User().maxEnergy;
    // The bar takes over the new gem count as a result of the save.
    UserData::MyUserData->SaveUserData();
    game->RunFrames(2);
    EXPECT_TRUE(ScreenReader::Shows("1,234,567"));
    const Text& timer = *bar->resources[0]->code_text_stamina_time;
    EXPECT_EQ(timer.text, "MAX");

    GameConfigData::Instance().energyAddMinutes = 20;
    User().energy = 3;
    User().maxEnergy = 30;
    // One energy takes 20 minutes, or 1200 seconds. After 329.5 of them 870.5 remain, shown as
    // 14:30, and the half second leaves room for the frame to run before the text would change.
    User().lastGetEnergyTick = DateTime::UtcNow().AddSeconds(-329.5).Ticks();
    game->RunFrames();
    EXPECT_EQ(timer.text, "14:30");
    EXPECT_TRUE(ScreenReader::Shows("3 / 30"));
}

TEST_F(UIManagerTest, TabAndEnterWorkTheTwoFieldDialog) {
    std::vector<std::string> entered;
    const auto dialog = UIManager::Open<ui_popup_input2>();
    dialog->SetPopupTexts("Title", "Message", "a", "");
    dialog->SetConfirmAction([&](const std::string& first, const std::string& second) { entered = {first, second}; });
    game->Tap("code_inputfield_param");
    Input::FeedKey(Key::Tab);
    // The key takes effect only in a frame. Without this one the "b" would be typed into the first
    // field, which still has the focus.
    game->RunFrames();
    game->Type("b");
    Input::FeedKey(Key::Enter);
    game->RunFrames(2);
    EXPECT_THAT(entered, ElementsAre("a", "b"));
    EXPECT_FALSE(dialog);
}

} // namespace
} // namespace velmora
