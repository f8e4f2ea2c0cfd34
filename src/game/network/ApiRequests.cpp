#include "game/network/ApiRequests.h"

#include "game/record/UserData.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

/// The refusals that the login server and the game server share.
std::optional<NetRequestFailType> AuthRefusal(NetResultType result) {
    switch (result) {
    case NetResultType::WrongRequest:
    case NetResultType::WrongParam: return NetRequestFailType::WrongData;
    case NetResultType::Relogin: return NetRequestFailType::Relogin;
    case NetResultType::GameQuit: return NetRequestFailType::GameQuit;
    default: return std::nullopt;
    }
}

} // namespace

NetRequest_CheckServer_c2l::NetRequest_CheckServer_c2l(CheckServerPacket_c2l c2l)
    : ApiRequest(std::move(c2l), ServerType::GetConfig, "CheckServer",
                 {NetWaitBackType::DontShow, NetWaitIconType::ShowAfter3Sec, WaitingInputType::PreventInput}) {}

void NetRequest_CheckServer_c2l::onSuccess(const CheckServerPacket_l2c& response) {
    if (response.netResult == NetResultType::Success)
        Deliver(response);
    else if (response.netResult == NetResultType::UpdateGame)
        PromptForUpdate();
    else
        Failed(NetRequestFailType::Failed, &response);
}

NetRequest_Auth_c2l::NetRequest_Auth_c2l(AuthPacket_c2l c2l) : ApiRequest(std::move(c2l), ServerType::Login, "AuthL") {}

void NetRequest_Auth_c2l::SetR() {
    api = "AuthLIosReviewTest";
    SetUri();
}

void NetRequest_Auth_c2l::onSuccess(const AuthPacket_l2c& response) {
    if (response.netResult == NetResultType::AuthL_ConnectToGameServer)
        Deliver(response);
    else if (response.netResult == NetResultType::DownloadData)
        Failed(NetRequestFailType::GameRestart, &response);
    else if (response.netResult == NetResultType::UpdateGame)
        Failed(NetRequestFailType::GoToMarket, &response);
    else if (const auto refusal = AuthRefusal(response.netResult))
        Failed(*refusal, &response);
}

NetRequest_Auth_c2g::NetRequest_Auth_c2g(AuthPacket_c2g c2g) : ApiRequest(std::move(c2g), ServerType::Game, "AuthG") {}

void NetRequest_Auth_c2g::SetAppleReview() {
    api = "AuthGforIosReview";
    SetUri();
}

void NetRequest_Auth_c2g::onSuccess(const AuthPacket_g2c& response) {
    if (response.netResult == NetResultType::Success) {
        VelmoraManager::gameServerType = response.serverType;
        Deliver(response);
    } else if (const auto refusal = AuthRefusal(response.netResult)) {
        Failed(*refusal, &response);
    }
}

NetRequest_GetUserInfo_c2g::NetRequest_GetUserInfo_c2g(UserInfoPacket_c2g c2g)
    : ApiRequest(std::move(c2g), ServerType::Game, "GetUserInfo") {}

void NetRequest_GetUserInfo_c2g::onSuccess(const UserInfoPacket_g2c& response) {
    // An empty record in place of a missing one would become permanent with the next save.
    if (response.netResult != NetResultType::Success || !response.userData || !response.userData->user)
        return Failed(NetRequestFailType::GetUserInfoFailed, &response);
    UserData::SetMyData(*response.userData->user);
    Deliver(response);
    VelmoraManager::isLoginnedToGameServer = true;
}

} // namespace velmora
