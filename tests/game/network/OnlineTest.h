#pragma once

#include "game/network/GameBaseManager.h"
#include "support/LoopbackServer.h"
#include "support/game/GameTest.h"

#include <mutex>

namespace velmora {

/// The real game with a login server and a game server of its own, which accept every login until told otherwise.
class OnlineTest : public GameTest {
protected:
    using Answer = LoopbackServer::Answer;

    /// A request as a server understood it.
    struct Call {
        std::string api, json;

        /// A member of the packet, as text.
        std::string operator[](std::string_view member) const;
    };

    void SetUp() override;

    /// Starts the game with the platform's component, whose first answers can still be scripted.
    void LaunchOnline();
    static PlatformSdk& Sdk() { return GameBaseManager::Instance->sdk; }
    /// Runs the game, at the servers' pace, until no request is left.
    void Settle();
    /// Expects the dialog with that key's text, and presses one of its buttons.
    void AnswerDialog(std::string_view textKey, const std::string& button = "code_btn_ok");

    /// What the next call of that name gets in place of the usual reply.
    void Script(const std::string& api, Answer answer);
    /// A game server's reply. The length is the text's own unless it is given.
    static std::string Scrambled(const std::string& json, std::optional<int32_t> length = {});
    std::vector<Call> Calls();
    std::vector<std::string> Apis();

    /// What the game server holds: a new player's record, but for its id and its gold.
    static constexpr int64_t kServerSid = 777;
    Packet_User serverRecord;

private:
    Answer Serve(const Call& call);
    static Call Unscramble(const LoopbackServer::Request& request);

    std::mutex mutex_;
    std::multimap<std::string, Answer> script_;
    std::vector<Call> calls_;

protected:
    // Last, so that their threads end before what they read.
    LoopbackServer gameServer{[this](const auto& request) { return Serve(Unscramble(request)); }};
    LoopbackServer loginServer{[this](const auto& request) { return Serve({request.path.substr(1), request.body}); }};
};

} // namespace velmora
