#pragma once

#include "game/network/NetRequestAction.h"
#include "game/network/NetworkManager.h"

namespace velmora {

/// A request that posts one packet as JSON. Each time it goes to the game server it takes a new sequence number.
template <class Packet, class Reply> class ApiRequest : public NetRequestAction<Reply> {
public:
    using Base = NetRequestAction<Reply>;

    void SendRequest(typename Base::OnSuccess success, typename Base::OnFailed failed = {}, float wait = 0) final {
        Base::SendRequest(std::move(success), std::move(failed), wait);
        if (this->IsForGameServer())
            Base::SetSeq(packet_);
        NetworkManager::Instance->SendRequest(this->HttpPost(wait, ToJson(packet_, EnumStyle::Name)));
    }

protected:
    ApiRequest(Packet packet, NetRequestBase::ServerType server, std::string api, const NetWait& wait = kBlockingWait)
        : Base(server, std::move(api), wait), packet_(std::move(packet)) {}

private:
    Packet packet_;
};

/// Asks the configuration server where to log in and which tables are current.
class NetRequest_CheckServer_c2l final : public ApiRequest<CheckServerPacket_c2l, CheckServerPacket_l2c> {
public:
    explicit NetRequest_CheckServer_c2l(CheckServerPacket_c2l c2l);

private:
    void onSuccess(const CheckServerPacket_l2c& response) override;
};

/// Trades the platform's token for an auth code and the address of a game server.
class NetRequest_Auth_c2l final : public ApiRequest<AuthPacket_c2l, AuthPacket_l2c> {
public:
    explicit NetRequest_Auth_c2l(AuthPacket_c2l c2l);
    /// Makes it the store review's login.
    void SetR();

private:
    void onSuccess(const AuthPacket_l2c& response) override;
};

/// Shows the auth code to the game server.
class NetRequest_Auth_c2g final : public ApiRequest<AuthPacket_c2g, AuthPacket_g2c> {
public:
    explicit NetRequest_Auth_c2g(AuthPacket_c2g c2g);
    void SetAppleReview();

private:
    void onSuccess(const AuthPacket_g2c& response) override;
};

/// Fetches the player's record and makes it the current one.
class NetRequest_GetUserInfo_c2g final : public ApiRequest<UserInfoPacket_c2g, UserInfoPacket_g2c> {
public:
    explicit NetRequest_GetUserInfo_c2g(UserInfoPacket_c2g c2g = {});

private:
    void onSuccess(const UserInfoPacket_g2c& response) override;
};

} // namespace velmora
