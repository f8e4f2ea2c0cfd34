/*
 * Launches the game against loopback servers and plays the servers' part. A request reaches Serve
 * as a Call, which is recorded and then answered from the script or, without an entry there, with
 * a default success. One mutex guards the script and the recorded calls, which the test and the
 * servers both use. Settle and AnswerDialog advance the game between a test's steps.
 */
#include "game/network/OnlineTest.h"

#include "engine/scene/Scenes.h"
#include "game/data/Locale.h"
#include "game/data/OnlineConfigData.h"
#include "game/network/GameBaseTestMono.h"
#include "game/network/NetworkManager.h"
#include "game/record/GameConfigOfflineUserData.h"

#include <thread>

namespace velmora {

std::string OnlineTest::Call::operator[](std::string_view member) const {
    // A missing member makes value() throw, so it cannot pass for an empty text.
    return JsonReader(JsonDocument(json).Root(), {}).Find(member).value().AsString();
}

void OnlineTest::SetUp() {
    LaunchOnline();
}

void OnlineTest::LaunchOnline() {
    Launch();
    // Set before the platform component is added, ahead of any login that follows. The platform
    // object must outlive the change from the login scene to the lobby.
    OnlineConfigData::Instance().loginServer = loginServer.Url();
    const ObjectHandle platform = SceneObject::Create("platform");
    Scenes::KeepAcrossLoads(platform);
    platform->AddComponent<GameBaseTestMono>();
    game->WaitFor("ui_login");

    // Each launch rebuilds the server's record, so a test's changes to it must come after the
    // latest LaunchOnline.
    serverRecord = GameConfigOfflineUserData::Load().userData;
    serverRecord.userSid = kServerSid;
    serverRecord.gold = 4321;
}

void OnlineTest::Settle() {
    using namespace std::chrono_literals;
    // Long enough for the platform's few answers, which take a frame each.
    constexpr int kQuietFrames = 10;
    // Measured in real time, because the servers answer in real time however fast the frames run.
    const auto giveUp = std::chrono::steady_clock::now() + 120s;
    for (int quiet = 0; quiet < kQuietFrames; ++quiet) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "a request never ended";
        game->RunFrames();
        if (NetworkManager::Instance->IsInProcess() || NetworkManager::Instance->GetQueuedRequestCount() > 0) {
            // Any running or queued request restarts the count, so nine more quiet frames must
            // follow the last busy one. The short sleep gives the server time to answer.
            quiet = 0;
            std::this_thread::sleep_for(200us);
        }
    }
    EXPECT_FALSE(ScreenReader::IsOpen("ui_popup_net_waiting"));
}

void OnlineTest::AnswerDialog(std::string_view textKey, const std::string& button) {
    const std::string text = Locale::Get(textKey);
    // A text that begins with a bracket is taken for an unknown key, so a mistyped key fails here
    // and not as a dialog that never shows.
    ASSERT_FALSE(text.starts_with('[')) << text;
    ASSERT_TRUE(game->WaitUntil([&] { return ScreenReader::Shows(text); }, 1)) << textKey;
    game->Tap(button);
}

void OnlineTest::Script(const std::string& api, Answer answer) {
    const std::lock_guard lock(mutex_);
    // Entries for the same api add up instead of replacing each other, and Serve takes the oldest
    // first.
    script_.emplace(api, std::move(answer));
}

std::vector<OnlineTest::Call> OnlineTest::Calls() {
    const std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the test can read it while more requests arrive.
    return calls_;
}

std::vector<std::string> OnlineTest::Apis() {
    std::vector<std::string> apis;
    for (const Call& call : Calls())
        apis.push_back(call.api);
    return apis;
}

OnlineTest::Answer OnlineTest::Serve(const Call& call) {
    const std::lock_guard lock(mutex_);
    // Recorded before an answer is chosen, so dropped and failed requests count as calls too.
    calls_.push_back(call);
    if (script_.contains(call.api))
        return script_.extract(script_.lower_bound(call.api)).mapped();
    if (call.api.starts_with("AuthL"))
        return {R"({"netResult": 50, "authCodeL": "secret-code", "config": {"minVersion": "9.9.9"}, "url": ")" +
                gameServer.Url() + "\"}"};
    if (call.api.starts_with("AuthG"))
        return {Scrambled(R"({"netResult": "Success", "seq": 40, "serverType": "Test"})")};
    return {Scrambled(R"({"netResult": "Success", "userData": {"user": )" + serverRecord.ToJsonText() + "}}")};
}

// The server's side of the wire format shares no code with the game's, so that a mistake in either shows.

std::string OnlineTest::Scrambled(const std::string& json, std::optional<int32_t> length) {
    const OnlineConfigData& keys = OnlineConfigData::Instance();
    std::string payload;
    // Lowest byte first: a length of 300 becomes 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8)
        payload += static_cast<char>(length.value_or(json.size()) >> shift);
    payload += json;

    char check = static_cast<char>(keys.replyCheckSeed);
    for (char& byte : payload) {
        // The check covers the plain bytes, so each is added before it is masked. The check byte
        // itself goes out unmasked.
        check ^= byte;
        byte ^= static_cast<char>(keys.replyKey);
    }
    return check + payload;
}

OnlineTest::Call OnlineTest::Unscramble(const LoopbackServer::Request& request) {
    using namespace testing;
    const OnlineConfigData& keys = OnlineConfigData::Instance();
    EXPECT_EQ(request.path, "/A00Request");
    EXPECT_THAT(request.sections, ElementsAre(FieldsAre("header", "header.dat", _, "application/octet-stream"),
                                              FieldsAre("body", "body.dat", _, "application/octet-stream")));

    // One running check covers the header's text and then the body's. Both must be unmasked before
    // it can be compared with the header section's first byte.
    uint8_t check = keys.requestCheckSeed;
    const auto unmask = [&](std::string bytes, uint8_t key) {
        for (char& byte : bytes) {
            check ^= static_cast<uint8_t>(byte);
            byte ^= static_cast<char>(key);
        }
        return bytes;
    };
    const Call header{"", unmask(request.sections.at(0).data.substr(1), keys.headerKey)};
    const Call call{header["api"], unmask(request.sections.at(1).data, keys.bodyKey)};
    EXPECT_EQ(header.json, R"({"api":")" + call.api + "\"}");
    EXPECT_EQ(check, static_cast<uint8_t>(request.sections.at(0).data.at(0)));
    return call;
}

} // namespace velmora
