/*
 * Plays the login from the provider picker to the lobby, between a scripted platform SDK and
 * OnlineTest's loopback servers. A successful login sends AuthL, AuthG and GetUserInfo in that
 * order, with values from earlier replies carried into later calls. Tests script their failures
 * before they pick a provider, then check with ExpectLobby or ExpectStillAtLogin where the player
 * ended up. The recorded calls show what was sent, and the captured log is searched for codes,
 * tokens and passwords that must not be in it.
 */
#include "engine/platform/System.h"
#include "engine/ui/Text.h"
#include "game/data/DM.h"
#include "game/data/Defines.h"
#include "game/data/EquipmentTables.h"
#include "game/data/TableArchive.h"
#include "game/network/NetworkManager.h"
#include "game/network/OnlineTest.h"
#include "game/record/SaveData.h"
#include "game/record/ServerRecords.h"
#include "game/screens/account/ui_login_select_provider.h"
#include "game/services/InputManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not,
    testing::SizeIs, testing::StartsWith;
using PlatformRequest = PlatformSdk::Request;

constexpr char kPicker[] = "ui_login_select_provider";

class OnlineLoginTest : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // Added after the launch, so lines logged before the login window opened are not captured.
        logSink_ = Log::AddSink([this](LogLevel, std::string_view line) { log.append(line); });
    }
    void TearDown() override {
        // The sink writes into this fixture, so it has to go before the fixture is destroyed.
        Log::RemoveSink(logSink_);
        // A test may log in to another server; the next one starts where the game would.
        VelmoraManager::authServerType = kAuthServerAtStart;
    }

    // Needs the picker to be open or about to open, with a button named after the provider. It
    // returns once the network is quiet, which may be in the lobby, at a dialog or back at the
    // picker.
    void Pick(const std::string& provider) {
        game->WaitFor(kPicker);
        game->Tap("code_btn_" + provider);
        Settle();
    }

    void ExpectLobby() {
        game->WaitFor("ui_main");
        // LaunchOnline puts this sid and gold into the server's record, so finding them here shows
        // that the game adopted that record.
        EXPECT_EQ(User().userSid, kServerSid);
        EXPECT_EQ(User().gold, serverRecord.gold);
        EXPECT_TRUE(VelmoraManager::isLoginnedToGameServer);
        EXPECT_THAT(ScreenReader::Windows(), Each(Not(StartsWith("ui_login"))));
        EXPECT_EQ(InputManager::currentInputLock.inputLockType, InputLockType::None);
    }

    void ExpectStillAtLogin() {
        EXPECT_TRUE(ScreenReader::IsOpen("ui_login"));
        EXPECT_FALSE(UserData::MyUserData);
        // A failed step must release the input lock too, or the player could not try again.
        EXPECT_EQ(InputManager::currentInputLock.inputLockType, InputLockType::None);
    }

    std::string log;

private:
    static inline const ServerServiceType kAuthServerAtStart = VelmoraManager::authServerType;
    int logSink_ = 0;
};

/// For tests that get past the platform's login, which leaves an error-level line.
class LoggedInTest : public OnlineLoginTest {
    // A member, so that it is in place before SetUp launches the game and lasts until after
    // TearDown.
    ExpectedLog registered_{"RegisterPush UserId: "};
};

TEST_F(LoggedInTest, TheChainMakesTheServersRecordCurrent) {
    // Must happen before the provider is picked, as Serve reads serverRecord when GetUserInfo
    // arrives. The list is emptied after Serialize, so the item is left in the blob alone and the
    // game has to take it from there.
    serverRecord.equipmentManager.Add(DM::Instance->equipmentData.dataList.front().strId);
    serverRecord.equipmentManager.Serialize();
    const auto equipment = serverRecord.equipmentManager.GetBlob();
    serverRecord.equipmentManager.equipments = {};
    Pick("kakao");
    ExpectLobby();

    ASSERT_THAT(Apis(), ElementsAre("AuthL", "AuthG", "GetUserInfo"));
    const std::vector<Call> calls = Calls();
    for (const Call& auth : {calls[0], calls[1]}) {
        EXPECT_EQ(auth["uid"], Sdk().UserId());
        EXPECT_EQ(auth["token"], Sdk().AccessToken());
        EXPECT_EQ(auth["gameLang"] + auth["country"] + auth["marketType"], "EnglishUSGoogle");
    }
    // The code arrives as authCodeL in the AuthL reply and goes along with both later calls. The
    // AuthG reply sets seq to 40, so the next request carries 41.
    EXPECT_EQ(calls[1]["authCode"], "secret-code");
    EXPECT_EQ(calls[2]["authCode"], "secret-code");
    EXPECT_EQ(calls[2]["seq"], "41");
    EXPECT_EQ(User().equipmentManager.GetBlob(), equipment);
    EXPECT_EQ(VelmoraManager::config.minVersion, "9.9.9");
    EXPECT_EQ(VelmoraManager::gameServerType, ServerServiceType::Test);
    EXPECT_THAT(log, AllOf(Not(HasSubstr("secret-code")), Not(HasSubstr(Sdk().AccessToken()))));

    // The next start needs no picker, unless the player has logged out.
    LaunchOnline();
    Settle();
    ExpectLobby();
    // Recorded calls survive a new launch, so index 3 is the AuthL of the second start.
    EXPECT_EQ(Calls().at(3)["uid"], calls[0]["uid"]);
    GameBaseManager::Instance->Logout(SaveData::OnLogoutSuccess);
    Settle();
    LaunchOnline();
    game->WaitFor(kPicker);
}

TEST_F(LoggedInTest, TheChainSurvivesADroppedConnectionAtEveryStep) {
    // Only the first answer for each api breaks off. Each dialog resends just the request that
    // broke, so every api appears twice in a row and the chain never starts over.
    for (const char* api : {"AuthL", "AuthG", "GetUserInfo"})
        Script(api, {.body = "half of this", .drop = true});
    Pick("guest");
    for (int step = 0; step < 3; ++step) {
        ExpectStillAtLogin();
        AnswerDialog("ui.netError.connectionError");
        Settle();
    }
    ExpectLobby();
    EXPECT_THAT(Apis(), ElementsAre("AuthL", "AuthL", "AuthG", "AuthG", "GetUserInfo", "GetUserInfo"));
}

TEST_F(LoggedInTest, AnErrorResultStopsTheChainUntilItIsTriedAgain) {
    Script("AuthL", {R"({"netResult": "WrongParam"})"});
    // Stops in the middle of the code, so that the log can be checked for a parse failure that
    // quotes the reply.
    Script("AuthL", {R"({"authCodeL": "secret-code)"});
    Script("AuthG", {Scrambled(R"({"netResult": "Relogin"})")});
    Script("GetUserInfo", {Scrambled(R"({"netResult": "SessionExpire"})")});
    Pick("guest");
    // Unlike a resend, StartLoginProcess begins again at AuthL. Pick and the first three restarts
    // stop at AuthL, AuthL, AuthG and GetUserInfo. The fourth restart finds no scripted answer
    // left and reaches the lobby.
    for (const char* lastCall : {"AuthL", "AuthL", "AuthG", "GetUserInfo"}) {
        ExpectStillAtLogin();
        EXPECT_EQ(Apis().back(), lastCall);
        GameBaseManager::Instance->StartLoginProcess();
        Settle();
    }
    ExpectLobby();
    EXPECT_THAT(log, AllOf(HasSubstr("Get user info failed : GetUserInfoFailed"), Not(HasSubstr("secret-code"))));
}

TEST_F(LoggedInTest, AnUntrustedServerNeverSeesTheToken) {
    const LoopbackServer impostor([](const auto&) { return Answer{}; }, "localhost");
    // Swapped after the launch but before AuthL is sent, since that is the first request to carry
    // the token. The connection must fail before any request arrives, and the player sees an
    // ordinary connection error.
    NetworkManager::Instance->SetAuthServerUrl(impostor.Url(), "");
    Pick("guest");
    ExpectStillAtLogin();
    EXPECT_THAT(impostor.Requests(), IsEmpty());
    AnswerDialog("ui.netError.connectionError");
}

TEST_F(LoggedInTest, AReviewerLogsInByPassword) {
    VelmoraManager::authServerType = ServerServiceType::Stage;
    // Pressed without a password, the button only brings up the prompt. The list of calls below
    // shows that nothing was sent.
    Pick("apple_review");
    EXPECT_TRUE(ScreenReader::Shows("비밀번호를 입력해주세요"));
    game->Tap("code_btn_ok");

    game->Tap("code_inputfield_apple_reivew");
    game->Type("catnip");
    EXPECT_FALSE(ScreenReader::Shows("catnip"));
    Pick("apple_review");
    ExpectLobby();

    // Both names still match Serve's AuthL and AuthG prefixes and so get the default answers. The
    // token is a fixed text instead of the platform's, and the typed password travels as
    // "additional".
    ASSERT_THAT(Apis(), ElementsAre("AuthLIosReviewTest", "AuthGforIosReview", "GetUserInfo"));
    const Call auth = Calls()[1];
    EXPECT_EQ(auth["token"], "tandbaxul");
    EXPECT_EQ(auth["additional"], "catnip");
    EXPECT_EQ(auth["marketType"], "Apple");
    EXPECT_THAT(log, AllOf(Not(HasSubstr("catnip")), Not(HasSubstr("tandbaxul"))));
}

TEST_F(LoggedInTest, TheTermsMustBeAcceptedWhereTheyAreAskedFor) {
    TableSet tables = DM::LoadTableData();
    std::string& config = tables.texts.at("ConfigData");
    // The shipped row is renamed before the new one goes in behind the opening bracket. In the
    // other order the new row would be renamed as well.
    config = StringExtensions::Replace(config, "termOnLogin", "asShipped")
                 .insert(1, R"({"configKey": "termOnLogin", "openDay": ""},)");
    DM::Destroy();
    DM::Create(tables);
    Pick("google");
    AnswerDialog("ui.terms_of_service_private_policy.please_agree");
    // The missing agreement stops the login before the platform has logged anyone in.
    EXPECT_FALSE(GameBaseManager::Instance->gamebaseLogin);

    std::vector<std::string> opened;
    System::urlOpened.Add([&](const std::string& url) { opened.push_back(url); });
    const Handle<Text> terms = UIManager::Latest<ui_login_select_provider>()->code_text_termsofservice;
    const Area area = terms->GetRectangle().ScreenArea();
    // One text holds both links: the tap at 0.67 of its height opens the terms, the one at 0.33
    // the privacy policy.
    for (const float height : {0.67f, 0.33f})
        game->TapAt(area.At({0.47f, height}));
    game->Wait(0.2f);
    EXPECT_THAT(opened,
                ElementsAre(Defines::WebAddress + "/terms-of-service/", Defines::WebAddress + "/privacy-policy/"));

    game->Tap("code_btn_check");
    Pick("google");
    ExpectLobby();
    // Ticking the box counts as consent to night-time advertising too.
    EXPECT_TRUE(Sdk().Push().value().consents.nightAdvertising);
}

TEST_F(LoggedInTest, SocketErrorsAreRetriedAndTheFifthAttemptTellsThePlayer) {
    // With four errors queued, the fifth attempt is the first that can succeed. Pick is not used,
    // as its Settle would run on past the moment when the popup opens and the script has just been
    // used up.
    Sdk().script[PlatformRequest::Login].assign(4, {PlatformError::SocketError});
    Sdk().script[PlatformRequest::Terms] = {{.consents = {.advertising = true}}};
    game->WaitFor(kPicker);
    game->Tap("code_btn_line");
    game->WaitFor("ui_normal_popup");
    EXPECT_THAT(Sdk().script[PlatformRequest::Login], IsEmpty());
    Settle();
    ExpectLobby();
    EXPECT_EQ(Sdk().Push().value().consents, PushConsents{.advertising = true});

    // The dialog's retry finds the login over, and must not start the game a second time.
    AnswerDialog("ui.loginFailedAskRetry");
    Settle();
    EXPECT_THAT(Apis(), SizeIs(3));
}

TEST_F(LoggedInTest, ProvidersAreLinkedAndAWithdrawalCanBeTakenBack) {
    Pick("guest");
    ExpectLobby();
    int done = 0;
    const Action count = [&] { ++done; };
    // Only the first link is refused, so "appleid" opens the dialog and is not counted. Google
    // counts twice but is listed once: linking it again is reported as done.
    Sdk().script[PlatformRequest::Link] = {{PlatformError::ProviderTaken}};
    for (const char* provider : {"appleid", "google", "google"}) {
        GameBaseManager::Instance->AddMapping(provider, count);
        Settle();
    }
    AnswerDialog("ui.settings.alreadyMappedIdp");
    EXPECT_EQ(done, 2);
    EXPECT_THAT(GameBaseManager::Instance->GetAuthMappingList(), ElementsAre("guest", "google"));

    GameBaseManager::Instance->TemporaryWithdrawal(count);
    Settle();
    EXPECT_EQ(done, 3);
    LaunchOnline();
    // Logging in with the linked provider meets the pending withdrawal. Taking it back ends the
    // game, so the lobby is reached only at the next launch, which needs no picker.
    Pick("google");
    AnswerDialog("ui.withdraw.cancelConfirm");
    Settle();
    AnswerDialog("ui.withdraw.cancelSuccess");
    EXPECT_TRUE(System::QuitRequested());
    LaunchOnline();
    Settle();
    ExpectLobby();
}

TEST_F(OnlineLoginTest, AFailedLoginOffersThePickerAgainAndABanEndsTheGame) {
    // The platform refuses both logins, so no server is called. Cancelling the first dialog leads
    // back to the picker, while the ban leaves nothing but to quit.
    Sdk().script[PlatformRequest::Login] = {{PlatformError::InvalidParameter}, {PlatformError::Banned}};
    Pick("apple");
    AnswerDialog("ui.loginFailedAskRetry", "code_btn_cancel");
    Pick("apple");
    AnswerDialog("ui.bannedUser");
    EXPECT_TRUE(System::QuitRequested());
    EXPECT_THAT(Apis(), IsEmpty());
}

TEST_F(OnlineLoginTest, TheLaunchStatusDecidesWhetherALoginBegins) {
    const auto launchWith = [this](LaunchStatus status) {
        LaunchOnline();
        // Set as soon as the login window is up, before more frames run, so that the platform's
        // first answer carries this status.
        Sdk().script[PlatformRequest::Initialize] = {{.launchStatus = status}};
        Settle();
        EXPECT_FALSE(ScreenReader::IsOpen(kPicker));
    };
    launchWith(LaunchStatus::InBeta);
    EXPECT_THAT(ScreenReader::Windows(), ElementsAre("ui_login"));

    launchWith(LaunchStatus::UpdateRecommended);
    AnswerDialog("ui.gamebase.error.recommendUpdate", "code_btn_cancel");
    game->WaitFor(kPicker);

    for (const auto& [status, textKey] : {std::pair{LaunchStatus::UpdateRequired, "ui.gamebase.error.requireUpdate"},
                                          {LaunchStatus::ServiceTerminated, "ui.bannedUser"},
                                          {LaunchStatus::ServerError, "ui.gamebase.error.underMaintenance"}}) {
        launchWith(status);
        AnswerDialog(textKey);
        EXPECT_TRUE(System::QuitRequested());
    }
}

} // namespace
} // namespace velmora
