/*
 * Starts queued requests from OnUpdate, one at a time, and advances the server clock by the same
 * unscaled frame time. Taking a routine sets inProcess, which holds back the rest of the queue
 * until OnEndRequest clears it. The addresses kept here are read by the requests when they are
 * sent.
 */
#include "game/network/NetworkManager.h"

#include "game/services/SingleInstance.h"

namespace velmora {

void NetworkManager::OnCreate() {
    ClaimInstance(*this);
}

DateTime NetworkManager::UtcNow() {
    if (!Instance || Instance->lastServerDateTimeTickUtc_ < 1)
        return DateTime::UtcNow();
    return DateTime(Instance->lastServerDateTimeTickUtc_).AddSeconds(Instance->elapsedDateTime_);
}

DateTime NetworkManager::Now() {
    return UtcNow().ToLocalTime();
}

// Adds half the response time less two seconds, held between 0 and 5: a reply after 10 s adds 3 s,
// one after 4 s or less adds nothing.
void NetworkManager::SetServerTime(int64_t serverTime, float responseTimeInSec) {
    // A tick that is no date throws here, before it could spoil every later reading.
    const DateTime time = DateTime(serverTime).AddSeconds(Clamp(responseTimeInSec * 0.5f - 2, 0.f, 5.f));
    elapsedDateTime_ = 0;
    lastServerDateTimeTickUtc_ = std::max(time.Ticks(), lastServerDateTimeTickUtc_);
}

void NetworkManager::SetAuthServerUrl(std::string authUrl, std::string downloadUrl) {
    authServerUrl = std::move(authUrl);
    downloadServerUrl = std::move(downloadUrl);
}

void NetworkManager::SetGameServerUrl(std::string gameUrl, std::string chatUrl) {
    gameServerUrl = std::move(gameUrl);
    chatServerUrl = std::move(chatUrl);
}

void NetworkManager::SetAuthCode(std::string code, int lastSeq) {
    authCode = std::move(code);
    seq = lastSeq;
}

int NetworkManager::GetNextSeq() {
    // The server chooses where the numbers start, so they may wrap.
    return seq = static_cast<int>(static_cast<unsigned>(seq) + 1);
}

void NetworkManager::SendRequest(Routine request) {
    queue.push_back({std::move(request)});
}

void NetworkManager::OnUpdate() {
    if (lastServerDateTimeTickUtc_ >= 1)
        elapsedDateTime_ += Time::UnscaledDelta();
    // AdvancePauses stands first in the test so that pauses also run down while a request is in
    // process. It gives false for an empty queue, which keeps front() valid below.
    if (!AdvancePauses(Time::UnscaledDelta()) || inProcess)
        return;

    Routine request = std::move(queue.front().request);
    queue.pop_front();
    if (!request.IsDone()) {
        inProcess = true;
        StartRoutine(Run(std::move(request)));
    }
}

// A lone pause of 2 s is ready on the fourth call with 0.5 s; a second entry makes the head ready
// at once.
bool NetworkManager::AdvancePauses(float seconds) {
    bool ready = queue.size() >= 2;
    for (NetRequestActionInfo& entry : queue)
        ready |= !entry.request.IsDone() || (entry.leftWaitTime -= seconds) <= 0;
    return ready;
}

Routine NetworkManager::Run(Routine request) {
    try {
        co_await std::move(request);
    } catch (...) {
        // After a throw the routine may not have ended itself, and inProcess left set would hold
        // up the queue for good.
        OnEndRequest();
        throw;
    }
}

} // namespace velmora
