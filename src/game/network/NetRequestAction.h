#pragma once

#include "game/network/NetRequestBase.h"
#include "game/network/Packets.h"

namespace velmora {

/// One call to a server, whose reply is a T. It is made with std::make_shared, sent, and may then be let go of.
template <std::derived_from<BasePacket_s2c> T> class NetRequestAction : public NetRequestBase {
public:
    using OnSuccess = std::function<void(const T&)>;
    /// The reply is null when none could be read.
    using OnFailed = std::function<void(NetRequestFailType, const T*)>;

    /// Either callback may be empty. A lost connection calls neither: the player is offered a resend.
    virtual void SendRequest(OnSuccess success, OnFailed failed = {}, float wait = 0) {
        onResultSuccess_ = std::move(success);
        onResultFailed_ = std::move(failed);
        BeginWaiting(wait);
    }

protected:
    using NetRequestBase::NetRequestBase;

    /// Takes every readable reply that is no emergency, once the request has ended, and maps its result code.
    virtual void onSuccess(const T& response) = 0;

    void Deliver(const T& response) const {
        if (const OnSuccess success = onResultSuccess_)
            success(response);
    }

    void Failed(NetRequestFailType kind, Response response) final {
        if (const OnFailed failed = onResultFailed_)
            failed(kind, static_cast<const T*>(response));
    }

private:
    std::shared_ptr<const BasePacket_s2c> Parse(std::string_view json) const final {
        return std::make_shared<T>(FromJson<std::optional<T>>(json).value());
    }

    void Succeeded(const BasePacket_s2c& response) final {
        End();
        onSuccess(static_cast<const T&>(response));
    }

    void Resend(float wait) final { SendRequest(onResultSuccess_, onResultFailed_, wait); }

    OnSuccess onResultSuccess_;
    OnFailed onResultFailed_;
};

} // namespace velmora
