#include "game/network/NetRequestBase.h"

#include "engine/platform/System.h"
#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/network/NetworkLinks.h"
#include "game/network/NetworkManager.h"
#include "game/network/Packets.h"
#include "game/network/Scrambler.h"

namespace velmora {
namespace {

void ShowErrorAndQuit(std::string_view textKey) {
    NetworkLinks::ShowNetworkError(Locale::Get(textKey), [] { System::Quit(); });
}

} // namespace

NetRequestBase::NetRequestBase(ServerType serverType, std::string api, const NetWait& wait)
    : api(std::move(api)), netWait(wait), serverType_(serverType) {
    SetUri();
}

void NetRequestBase::SetSeq(BasePacket_c2s& packet) {
    if (NetworkManager::Instance)
        packet.seq = NetworkManager::Instance->GetNextSeq();
}

void NetRequestBase::BeginWaiting(float wait) {
    currentWaitTime = wait;
    if (netWait != kUnseenWait)
        netWaitingPopup = NetworkLinks::OpenWaiting(netWait);
}

void NetRequestBase::End() {
    NetworkManager::Instance->OnEndRequest();
    NetworkLinks::CloseWaiting(netWaitingPopup);
}

void NetRequestBase::ProcessResult(const HttpReply& reply, bool isScrambled) {
    std::shared_ptr<const BasePacket_s2c> response;
    // Whatever a handler or the caller's callback does, the player must not be left behind the indicator.
    Guarded([&] {
        switch (reply.result) {
        case HttpResult::Success: response = ReadResponse(reply.body, isScrambled); break;
        case HttpResult::ConnectionError: OnConnectionError(); break;
        case HttpResult::ProtocolError: OnProtocolError(); break;
        case HttpResult::DataProcessingError: OnDataProcessingError(); break;
        case HttpResult::TooLarge: OnParseFailed(); break;
        }
    });
    response ? OnProcessResponseData(*response) : End();
}

std::shared_ptr<const BasePacket_s2c> NetRequestBase::ReadResponse(std::string_view body, bool isScrambled) {
    constexpr float kResponseSeconds = 0.1f;
    try {
        if (const auto json = isScrambled ? Scrambler::ReadReply(body) : std::string(body)) {
            const auto response = Parse(*json);
            if (response->tick >= 1)
                NetworkManager::Instance->SetServerTime(response->tick, kResponseSeconds);
            return response;
        }
    } catch (const std::exception&) {
        // The reason stays out of the log: it may quote the reply, and with that an auth code.
        OnParseFailed();
        return nullptr;
    }
    OnDataProcessingError();
    return nullptr;
}

void NetRequestBase::OnProcessResponseData(const BasePacket_s2c& response) {
    if (response.e)
        OnNetworkFailAction(response, response.e->emergencyType, 0);
    else
        Succeeded(response);
}

void NetRequestBase::OnNetworkFailAction(const BasePacket_s2c& response, NetResultType result, int errorCode) {
    if (const NetResultData* row = DM::Instance->netResultData.GetNetResult(result))
        Guarded([&] { OnEmergency(*row, response, errorCode); });
    End();
}

void NetRequestBase::OnEmergency(const NetResultData& row, const BasePacket_s2c& response, int errorCode) {
    using enum NetResultActionType;
    switch (row.action) {
    case ShowConfirmPopup: return NetworkLinks::ShowNetworkError(Locale::Get(row.textKey, errorCode));
    case Relogin: return OnRelogin();
    case GameQuit: return OnGameQuit(&response);
    case ShowNotice: return OnShowNotice(response);
    case DownloadData: return OnDownloadData(&response);
    case GotoMarket: return OnGotoMarket(&response);
    case UnderMaintenance: return OnUnderMaintenance();
    default: Log::Error("Emergency type isn't implemented : {}", EnumName(Require(response.e).emergencyType));
    }
}

void NetRequestBase::Report(NetRequestFailType kind, std::string_view textKey, Response response) {
    NetworkLinks::ShowNetworkError(Locale::Get(textKey), [kind] { Log::Warning(EnumName(kind)); });
    Failed(kind, response);
}

void NetRequestBase::PromptForUpdate() {
    NetworkLinks::ShowNetworkError(Locale::Get("ui.netError.gotoMarket"),
                                   [] { System::OpenUrl(Defines::GoogleStoreLink); });
}

void NetRequestBase::OnRelogin() {
    ShowErrorAndQuit("ui.netError.relogin");
}

void NetRequestBase::OnUnderMaintenance() {
    ShowErrorAndQuit("ui.netError.underMaintenance");
}

void NetRequestBase::OnGameQuit(Response response) {
    ShowErrorAndQuit("ui.netError.quit");
    Failed(NetRequestFailType::GameQuit, response);
}

void NetRequestBase::OnShowNotice(const BasePacket_s2c& response) {
    NetworkLinks::Tell(Locale::Get(Require(response.e).noticeText));
    Log::Warning("ShowNotice");
    Failed(NetRequestFailType::ShowNotice, &response);
}

void NetRequestBase::OnGotoMarket(Response response) {
    PromptForUpdate();
    Failed(NetRequestFailType::GoToMarket, response);
}

void NetRequestBase::OnGameRestart(Response response) {
    Report(NetRequestFailType::GameRestart, "ui.netError.gameRestart", response);
}

void NetRequestBase::OnLogOutByNewLogin(Response response) {
    Report(NetRequestFailType::LogOutByNewLogin, "ui.netError.logoutByNewLogin", response);
}

void NetRequestBase::OnDownloadData(Response response) {
    Report(NetRequestFailType::DownloadData, "ui.netError.downloadData", response);
}

void NetRequestBase::OnDataProcessingError() {
    Report(NetRequestFailType::DataProcessingError, "ui.netError.dataProcessingError");
}

void NetRequestBase::OnProtocolError() {
    Report(NetRequestFailType::ProtocolError, "ui.netError.protocolError");
}

void NetRequestBase::OnParseFailed() {
    Report(NetRequestFailType::ParseFailed, "ui.netError.parseFailed");
}

void NetRequestBase::OnConnectionError() {
    NetworkLinks::ShowNetworkError(Locale::Get("ui.netError.connectionError"), [self = shared_from_this()] {
        self->ChangeNetWait(kBlockingWait);
        self->Retry(++self->addWaitTime);
    });
}

void NetRequestBase::Retry(float wait) {
    // The failed attempt has freed the queue already, and by now another request may hold it.
    if (retryCount < maxRetryCount) {
        ++retryCount;
        Resend(wait);
    }
}

} // namespace velmora
