/*
 * Drives single network requests from a running lobby against loopback servers and compares what
 * the caller hears with what the player is shown. The table-driven tests go through Outcome, which
 * scripts one answer, sends the request, runs frames until the network is quiet and returns the
 * name of the callback that ran. An empty result means that neither callback ran, as when an
 * emergency takes over. The other tests send requests directly to watch resends, the shared
 * waiting window, callbacks that throw and a restart halfway.
 */
#include "engine/core/Clock.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/System.h"
#include "game/data/ConfigTables.h"
#include "game/data/Locale.h"
#include "game/network/ApiRequests.h"
#include "game/network/OnlineTest.h"

namespace velmora {
namespace {

using testing::Contains, testing::ElementsAre, testing::SizeIs;

// The size limit for a reply, inclusive: a scrambled reply with 2097152 bytes of JSON text is
// accepted, one with 2097153 is refused.
constexpr int kTwoMebibytes = 2 * 1024 * 1024;

/// Single requests, sent from the lobby of a local player.
class NetRequestTest : public OnlineTest {
protected:
    // Does not call OnlineTest::SetUp, so no login chain runs that would hand over the game
    // server's address. The addresses are set by hand instead, after Restart, so that they reach
    // the manager of the game just started.
    void SetUp() override {
        Restart();
        NetworkManager::Instance->SetAuthServerUrl(loginServer.Url(), "");
        NetworkManager::Instance->SetGameServerUrl(gameServer.Url(), "");
        Defines::ServerAddressFromConfigServer = loginServer.Url();
    }

    /// Sends a request that gets this answer, and tells what its caller heard.
    template <class Request> std::string Outcome(const std::shared_ptr<Request>& request, Answer answer) {
        // The answer is queued under the request's own api name and serves one sending only. A
        // resend needs another scripted answer, or it gets Serve's default.
        Script(request->api, std::move(answer));
        heard.clear();
        request->SendRequest([this](const auto&) { heard += "success"; },
                             [this](NetRequestFailType kind, const auto*) { heard += EnumName(kind); });
        // The callbacks run during Settle's frames. Settle also returns while a dialog waits for
        // the player, as after a dropped connection, and heard is then still empty.
        Settle();
        return heard;
    }

    static auto CheckServer() { return std::make_shared<NetRequest_CheckServer_c2l>(CheckServerPacket_c2l()); }
    static auto AuthL() { return std::make_shared<NetRequest_Auth_c2l>(AuthPacket_c2l()); }
    static auto AuthG() { return std::make_shared<NetRequest_Auth_c2g>(AuthPacket_c2g()); }
    static auto GetUserInfo() { return std::make_shared<NetRequest_GetUserInfo_c2g>(); }

    // Lives in the fixture because the callbacks outlast Outcome and may write here later, when a
    // test answers a dialog or calls OnEmergency.
    std::string heard;
};

TEST_F(NetRequestTest, ABadReplyFailsAndLeavesTheRecordAlone) {
    // However long the servers take, no timer of the record falls due.
    Clock::Replace([now = Clock::UtcTicks()] { return now; });
    game->RunFrames();
    // Saved first, so that the stored text is the state which no failed reply may overwrite. The
    // handle shows in addition that no new record object took the old one's place.
    UserData::MyUserData->SaveUserData();
    const std::string key = UserData::RecordKey(User().userSid);
    const std::string stored = StoredSettings::GetString(key);
    const Handle<UserData> holder = UserData::MyUserData;

    const std::string good = R"({"netResult": 1, "userData": {"user": {"gold": 1}}})";
    // Pads with trailing spaces, which JSON allows, so that size alone decides the outcome. The
    // size leaves out the check byte and the four length bytes, and must not be below good.size(),
    // or the subtraction wraps round.
    const auto padded = [&](size_t size) { return Scrambled(good + std::string(size - good.size(), ' ')); };
    std::string wronglyChecked = Scrambled(good);
    // Byte 0 is the check byte. Flipping a bit there leaves the length and the JSON readable, so
    // nothing but the comparison of the check can fail.
    wronglyChecked[0] ^= 1;
    // Each row breaks one step of reading. "cut short" announces one byte more than it brings,
    // "only a check byte" keeps one of the five bytes that an empty text yields, and "no date"
    // splices in a tick that fits a signed 64-bit integer but is no valid date.
    const std::tuple<const char*, Answer, const char*> cases[] = {
        {"empty", {""}, "ParseFailed"},
        {"only a check byte", {Scrambled("").substr(0, 1)}, "ParseFailed"},
        {"cut short", {Scrambled(good, good.size() + 1)}, "ParseFailed"},
        {"a byte too long", {padded(kTwoMebibytes + 1)}, "ParseFailed"},
        {"far too long", {padded(3 * kTwoMebibytes)}, "ParseFailed"},
        {"negative length", {Scrambled(good, -1)}, "ParseFailed"},
        {"not JSON", {Scrambled("<html>")}, "ParseFailed"},
        {"null", {Scrambled("null")}, "ParseFailed"},
        {"a list", {Scrambled("[1]")}, "ParseFailed"},
        {"no date", {Scrambled(R"({"tick": 9000000000000000000, )" + good.substr(1))}, "ParseFailed"},
        {"damaged equipment",
         {Scrambled(R"({"netResult": 1, "userData": {"user": {"equipmentManager": {"equipmentManagerData": "?"}}}})")},
         "ParseFailed"},
        {"wrongly checked", {wronglyChecked}, "DataProcessingError"},
        {"an error status", {Scrambled(good), 500}, "ProtocolError"},
    };
    for (const auto& [name, answer, failure] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Outcome(GetUserInfo(), answer), failure);
        // The text key is the failure's name with a small first letter: ParseFailed gives
        // ui.netError.parseFailed.
        AnswerDialog(fmt::format("ui.netError.{:c}{}", std::tolower(*failure), failure + 1));
    }
    // Well-formed replies that bring no user are reported as the request's own failure, not as a
    // parse failure.
    for (const char* json : {R"({"netResult": 1})", R"({"netResult": 1, "userData": {"user": null}})", "{}"})
        EXPECT_EQ(Outcome(GetUserInfo(), {Scrambled(json)}), "GetUserInfoFailed") << json;
    // AuthL replies are plain JSON without check byte or length. The last body is two braces and
    // 2097152 spaces, two bytes over the limit.
    for (const std::string& body :
         {std::string(), std::string(R"({"netResult": 5)"), "{}" + std::string(kTwoMebibytes, ' ')}) {
        EXPECT_EQ(Outcome(AuthL(), {body}), "ParseFailed");
        AnswerDialog("ui.netError.parseFailed");
    }
    EXPECT_EQ(UserData::MyUserData, holder);
    EXPECT_EQ(StoredSettings::GetString(key), stored);

    EXPECT_EQ(Outcome(AuthG(), {padded(kTwoMebibytes)}), "success");
    // The announced length ends before the word "padding", so those seven bytes are not parsed,
    // although the check byte covers them.
    EXPECT_EQ(Outcome(AuthG(), {Scrambled(good + "padding", good.size())}), "success");
}

TEST_F(NetRequestTest, EachRequestMapsItsResults) {
    // After the netResult sent come the outcomes for CheckServer, AuthL and AuthG. An empty
    // outcome means that no callback ran.
    const std::tuple<std::string, const char*, const char*, const char*> cases[] = {
        {"Success", "success", "", "success"},
        {"AuthL_ConnectToGameServer", "Failed", "success", ""},
        {"WrongParam", "Failed", "WrongData", "WrongData"},
        {"Relogin", "Failed", "Relogin", "Relogin"},
        {"GameQuit", "Failed", "GameQuit", "GameQuit"},
        {"DownloadData", "Failed", "GameRestart", ""},
        {"UpdateGame", "", "GoToMarket", ""},
    };
    for (const auto& [result, check, login, gameAuth] : cases) {
        SCOPED_TRACE(result);
        const std::string json = R"({"netResult": ")" + result + "\"}";
        EXPECT_EQ(Outcome(AuthL(), {json}), login);
        EXPECT_EQ(Outcome(AuthG(), {Scrambled(json)}), gameAuth);
        EXPECT_FALSE(ScreenReader::IsOpen("ui_confirm_network_failed"));
        EXPECT_EQ(Outcome(CheckServer(), {json}), check);
    }
    // The UpdateGame row leaves this dialog open. Being last, it cannot disturb another row's
    // check for a closed window.
    AnswerDialog("ui.netError.gotoMarket");
    EXPECT_EQ(loginServer.Requests().front().contentType, "application/json; charset=utf-8");
}

TEST_F(NetRequestTest, AnEmergencySetsTheClockAndIsNoSuccess) {
    const DateTime serverTime(2031, 5, 5, 5);
    const std::string json =
        fmt::format(R"({{"netResult": 1, "tick": {}, "e": {{"emergencyType": 109}}}})", serverTime.Ticks());
    const auto request = AuthG();
    // The result is a success, yet the emergency keeps both callbacks silent, while the tick of
    // the same reply is still adopted. The tolerance of one second allows for the time that passes
    // during Settle.
    EXPECT_EQ(Outcome(request, {Scrambled(json)}), "");
    EXPECT_NEAR(NetworkManager::UtcNow().Ticks(), serverTime.Ticks(), kTicksPerSecond);

    // The game ships no network result table, so these rows are made here.
    const auto response = FromJson<AuthPacket_g2c>(R"({"e": {"noticeText": "ui.bannedUser"}})");
    using enum NetResultActionType;
    const std::tuple<NetResultActionType, const char*, const char*> cases[] = {
        {ShowConfirmPopup, "ui.loginFailedAskRetry", ""},
        {ShowNotice, "ui.bannedUser", "ShowNotice"},
        {DownloadData, "ui.netError.downloadData", "DownloadData"},
        {GotoMarket, "ui.netError.gotoMarket", "GoToMarket"},
        {GameQuit, "ui.netError.quit", "GameQuit"},
    };
    // OnEmergency is called on the settled request, which still holds Outcome's callbacks.
    // ShowConfirmPopup shows the row's own text and tells the caller nothing, ShowNotice takes
    // noticeText from the response, and the other three have fixed texts.
    for (const auto& [action, textKey, reported] : cases) {
        NetResultData row;
        row.action = action;
        row.textKey = "ui.loginFailedAskRetry";
        heard.clear();
        request->OnEmergency(row, response, 0);
        EXPECT_EQ(heard, reported);
        AnswerDialog(textKey);
        EXPECT_EQ(System::QuitRequested(), action == GameQuit);
    }
}

TEST_F(NetRequestTest, ResendsWaitLongerEachTimeAndRunOut) {
    auto request = AuthG();
    EXPECT_EQ(request->maxRetryCount, 99);
    request->maxRetryCount = 2;
    Outcome(request, {.drop = true});
    // The test gives up its own pointer, so that only the game keeps the request alive and the
    // weak pointer can tell when it lets go.
    const std::weak_ptr<NetRequestBase> watched = std::exchange(request, nullptr);

    // Two resends are allowed, after 4 and then 5 seconds. The next drop is scripted before the
    // dialog is answered, because the answer starts the wait that ends in a resend.
    for (const float wait : {4.f, 5.f}) {
        Script("AuthG", {.drop = true});
        const size_t sent = Calls().size();
        AnswerDialog("ui.netError.connectionError");
        // The wait is in game time, which a skill of the lobby's battle may slow for a moment.
        const double nearlyDue = Time::Now() + wait - 0.2;
        game->WaitUntil([&] { return Time::Now() >= nearlyDue; }, 60);
        EXPECT_EQ(watched.lock()->currentWaitTime, wait);
        EXPECT_THAT(Calls(), SizeIs(sent));
        EXPECT_TRUE(ScreenReader::IsOpen("ui_popup_net_waiting"));
        Settle();
    }
    // The third failure still brings up the dialog, but no resend is left, so the request is let
    // go without either callback.
    AnswerDialog("ui.netError.connectionError");
    Settle();

    EXPECT_THAT(Apis(), ElementsAre("AuthG", "AuthG", "AuthG"));
    EXPECT_EQ(Calls().back()["seq"], "3");
    EXPECT_EQ(heard, "");
    EXPECT_TRUE(watched.expired());
}

TEST_F(NetRequestTest, RequestsShareOneIndicatorAndOutliveAFailingCaller) {
    const auto unseen = AuthG();
    unseen->ChangeNetWait(kUnseenWait);
    unseen->SendRequest({});
    EXPECT_FALSE(ScreenReader::IsOpen("ui_popup_net_waiting"));

    const ExpectedLog thrown("the caller's mistake");
    Script("AuthL", {"", 503});
    // Both callbacks throw, one after status 503 and one after the default success. Each is logged
    // once, hence the count of 2, and the AuthG sent after the failing AuthL shows that the queue
    // goes on.
    AuthL()->SendRequest({}, [](auto, auto) { Fail("the caller's mistake"); });
    AuthG()->SendRequest([](const auto&) { Fail("the caller's mistake"); });
    EXPECT_THAT(ScreenReader::Windows(), Contains("ui_popup_net_waiting").Times(1));
    Settle();
    EXPECT_THAT(Apis(), ElementsAre("AuthG", "AuthL", "AuthG"));
    EXPECT_EQ(thrown.Count(), 2);
}

TEST_F(NetRequestTest, TheGameMayEndInTheMiddleOfARequest) {
    AuthG()->SendRequest([](const auto&) { ADD_FAILURE(); });
    game->RunFrames();
    // Without a request under way, Restart would interrupt nothing and the test would prove
    // nothing.
    ASSERT_TRUE(NetworkManager::Instance->IsInProcess());
    Restart();
}

} // namespace
} // namespace velmora
