#pragma once

#include "engine/net/HttpRequest.h"
#include "game/network/NetWait.h"

namespace velmora {

struct BasePacket_c2s;
struct BasePacket_s2c;
struct NetResultData;
class ui_popup_net_waiting;
enum class NetResultType : int;

ENGINE_ENUM(NetRequestFailType, FailedToFirebaseLogin, Relogin, UnderMaintenance, DownloadData, GoToMarket, ParseFailed,
            GameRestart, ShowNotice, LogOutByNewLogin, GameQuit, WrongData, ConnectionError, DataProcessingError,
            ProtocolError, GetUserInfoFailed, Failed);

/// The part of a request that does not depend on the type of its reply: the address, the transports, the waiting
/// indicator, and what the player is told when it fails. A request is always shared: its queued routine holds it, and
/// after a lost connection so does the dialog that offers to send it again.
class NetRequestBase : public std::enable_shared_from_this<NetRequestBase> {
public:
    enum class ServerType { GetConfig, Login, Game, UploadExcel };
    /// Null when no readable reply came.
    using Response = const BasePacket_s2c*;

    virtual ~NetRequestBase() = default;

    void SetUri();
    void SetDownloadUrl();
    void ChangeNetWait(const NetWait& wait) { netWait = wait; }
    static void SetSeq(BasePacket_c2s& packet);

    /// Transports, for the network manager's queue. Each first waits so many seconds of game time.
    Routine HttpPost(float wait, std::string json);
    Routine HttpPostSecure(float wait, std::string json);
    Routine HttpGet(float wait);
    Routine HttpPut(float wait, std::string bytes);
    Routine HttpPostWithProfileImage(float wait, std::string json, std::string image, std::string smallImage);
    HttpRequest CreateRequestForm(std::string_view json) const;

    void ProcessResult(const HttpReply& reply, bool isScrambled);
    /// Does what the network result table says of a result, and ends the request.
    void OnNetworkFailAction(const BasePacket_s2c& response, NetResultType result, int errorCode);
    void OnEmergency(const NetResultData& row, const BasePacket_s2c& response, int errorCode);

    void OnRelogin();
    void OnGameQuit(Response response);
    void OnGameRestart(Response response);
    void OnShowNotice(const BasePacket_s2c& response);
    void OnLogOutByNewLogin(Response response);
    void OnUnderMaintenance();
    void OnDownloadData(Response response);
    void OnGotoMarket(Response response);
    void OnConnectionError();
    void OnDataProcessingError();
    void OnProtocolError();
    void OnParseFailed();
    /// Does nothing more once the resends are used up.
    void Retry(float wait);

    std::string api;
    /// The name that `api` had before the first scrambled post replaced it.
    std::string oriApi;
    std::string uri;
    int maxRetryCount = 99;
    /// The wait before a resend, which grows by a second first.
    float addWaitTime = 3;
    float currentWaitTime = 0;
    int retryCount = 0;
    NetWait netWait;
    Handle<ui_popup_net_waiting> netWaitingPopup;

protected:
    NetRequestBase(ServerType serverType, std::string api, const NetWait& wait);

    bool IsForGameServer() const { return serverType_ == ServerType::Game; }
    void BeginWaiting(float wait);
    /// Frees the queue and takes the indicator away.
    void End();
    static void PromptForUpdate();

    /// Throws when the text is not the request's reply.
    virtual std::shared_ptr<const BasePacket_s2c> Parse(std::string_view json) const = 0;
    virtual void Succeeded(const BasePacket_s2c& response) = 0;
    virtual void Failed(NetRequestFailType kind, Response response) = 0;
    virtual void Resend(float wait) = 0;

private:
    /// A scrambled post finds its address after the wait, as a login may have named another server by then.
    static Routine Exchange(std::shared_ptr<NetRequestBase> self, float wait, HttpRequest request, bool isScrambled);
    std::string BaseUrl() const;
    size_t MaxReplyBytes() const;
    /// None, with the failure handled, when the reply is unreadable.
    std::shared_ptr<const BasePacket_s2c> ReadResponse(std::string_view body, bool isScrambled);
    void OnProcessResponseData(const BasePacket_s2c& response);
    /// A dialog whose OK only leaves a line in the log; the caller hears of the failure at once.
    void Report(NetRequestFailType kind, std::string_view textKey, Response response = nullptr);

    ServerType serverType_;
};

} // namespace velmora
