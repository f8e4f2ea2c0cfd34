#pragma once

#include "game/utility/DateTime.h"
#include "game/utility/Prelude.h"

#include <deque>

namespace velmora {

/// One entry of the request queue. Without a routine it is a pause, which the next entry cuts short.
struct NetRequestActionInfo {
    Routine request;
    float leftWaitTime = 0;
};

struct NetworkLogData {
    bool isSend = false;
    std::string name;
    std::string packetJson;
};

/// Runs queued requests one at a time, holds the addresses and the login of this run, and keeps the server's
/// clock, from which the game's day rules and gauges read the time.
class NetworkManager : public Component {
public:
    static inline Handle<NetworkManager> Instance;

    /// The server's time as last heard, advanced by the time since; until then the device's.
    static DateTime UtcNow();
    static DateTime Now();

    /// The next request starts after this one has called OnEndRequest, or has ended through an error.
    void SendRequest(Routine request);
    int GetQueuedRequestCount() const { return static_cast<int>(queue.size()); }
    bool IsInProcess() const { return inProcess; }
    void OnStartRequest() { inProcess = true; }
    void OnEndRequest() { inProcess = false; }

    void SetAuthServerUrl(std::string authUrl, std::string downloadUrl);
    void SetGameServerUrl(std::string gameUrl, std::string chatUrl);
    void SetAuthCode(std::string code, int lastSeq);
    int GetNextSeq();
    void SetServerTime(int64_t serverTime, float responseTimeInSec);

    void OnCreate() override;
    void OnUpdate() override;

    bool inProcess = false;
    std::string authServerUrl;
    std::string downloadServerUrl;
    std::string gameServerUrl;
    std::string chatServerUrl;
    std::string authCode;
    int seq = 0;
    std::deque<NetRequestActionInfo> queue;

private:
    /// True when the entry at the head may be taken.
    bool AdvancePauses(float seconds);
    Routine Run(Routine request);

    int64_t lastServerDateTimeTickUtc_ = 0;
    /// A float would stop counting frames after a few days without a reply.
    double elapsedDateTime_ = 0;
};

} // namespace velmora
