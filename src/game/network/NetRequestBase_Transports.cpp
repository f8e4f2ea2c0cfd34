/*
 * Turns a request into one HTTP exchange and hands the reply to ProcessResult. The transports
 * differ in method and body and meet in Exchange, which marks the queue busy, waits, settles the
 * address and polls until the reply is there. HttpPost scrambles what goes to the game server, and
 * a scrambled exchange builds its own address. An unscrambled one uses uri as it stands, so SetUri
 * or SetDownloadUrl must come first.
 */
#include "game/network/NetRequestBase.h"

#include "engine/net/WebRequest.h"
#include "game/data/Defines.h"
#include "game/data/OnlineConfigData.h"
#include "game/network/NetworkManager.h"
#include "game/network/Scrambler.h"

namespace velmora {

std::string NetRequestBase::BaseUrl() const {
    if (IsForGameServer())
        return NetworkManager::Instance->gameServerUrl;
    if (serverType_ != ServerType::Login)
        return Defines::ServerAddress();
    // Empty until SetAuthServerUrl has named a server; the configured login server stands in until
    // then.
    const std::string& named = NetworkManager::Instance->authServerUrl;
    return named.empty() ? OnlineConfigData::Instance().loginServer : named;
}

void NetRequestBase::SetUri() {
    uri = BaseUrl() + "/" + api;
}

void NetRequestBase::SetDownloadUrl() {
    uri = NetworkManager::Instance->downloadServerUrl + "/" + api;
}

size_t NetRequestBase::MaxReplyBytes() const {
    constexpr size_t kPayload = Scrambler::kMaxPayloadBytes;
    // A scrambled payload may be padded, and the configuration server's reply may carry both table archives.
    return serverType_ == ServerType::Login ? kPayload : IsForGameServer() ? 2 * kPayload : 16 * kPayload;
}

Routine NetRequestBase::HttpPost(float wait, std::string json) {
    if (IsForGameServer())
        return HttpPostSecure(wait, std::move(json));
    return Exchange(shared_from_this(), wait,
                    {.method = HttpRequest::Method::Post,
                     .contentType = "application/json; charset=utf-8",
                     .body = std::move(json)},
                    false);
}

Routine NetRequestBase::HttpPostSecure(float wait, std::string json) {
    // On a resend api already holds the endpoint, so the request's own name is saved once and
    // MakeForm is given oriApi.
    if (oriApi.empty())
        oriApi = api;
    api = Scrambler::kEndpoint;
    return Exchange(shared_from_this(), wait,
                    {.method = HttpRequest::Method::Post, .sections = Scrambler::MakeForm(oriApi, std::move(json))},
                    true);
}

Routine NetRequestBase::HttpGet(float wait) {
    return Exchange(shared_from_this(), wait, {}, false);
}

Routine NetRequestBase::HttpPut(float wait, std::string bytes) {
    return Exchange(
        shared_from_this(), wait,
        {.method = HttpRequest::Method::Put, .contentType = "application/octet-stream", .body = std::move(bytes)},
        false);
}

Routine NetRequestBase::HttpPostWithProfileImage(float wait, std::string json, std::string image,
                                                 std::string smallImage) {
    return Exchange(shared_from_this(), wait,
                    {.method = HttpRequest::Method::Post,
                     .sections = {{"req", "req.dat", std::move(json)},
                                  {"profileImg", "profile.img", std::move(image)},
                                  {"smallProfileImg", "profileSmall.img", std::move(smallImage)}}},
                    false);
}

HttpRequest NetRequestBase::CreateRequestForm(std::string_view json) const {
    return {HttpRequest::Method::Post, uri, "application/json", "data=" + EscapeUrl(json)};
}

// Static, with the owner passed as a shared_ptr by value: the coroutine's frame keeps the request
// alive while it is suspended, even if the caller lets go of it.
Routine NetRequestBase::Exchange(std::shared_ptr<NetRequestBase> self, float wait, HttpRequest request,
                                 bool isScrambled) {
    // Comes before the wait, so the queue counts as busy during the delay too and starts no other
    // request.
    NetworkManager::Instance->OnStartRequest();
    if (wait > 0)
        co_await Seconds(wait);
    // HttpPostSecure has replaced api, so a uri built earlier may still end in the old name.
    if (isScrambled)
        self->SetUri();
    request.url = self->uri;
    request.maxReplyBytes = self->MaxReplyBytes();

    const WebRequest web(std::move(request));
    // Yields for at least one frame, even when the transfer is already done.
    do
        co_await NextFrame();
    while (!web.IsDone());
    self->ProcessResult(web.Reply(), isScrambled);
}

} // namespace velmora
