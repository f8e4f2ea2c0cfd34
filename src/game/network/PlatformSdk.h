#pragma once

#include "game/utility/Prelude.h"

#include <deque>
#include <map>
#include <optional>

namespace velmora {

enum class LaunchStatus {
    InService = 200,
    UpdateRecommended = 201,
    InServiceForTesters = 202,
    InTest = 203,
    InReview = 204,
    InBeta = 205,
    UpdateRequired = 300,
    BlockedUser = 301,
    ServiceTerminated = 302,
    UnderInspection = 303,
    AllUnderInspection = 304,
    ServerError = 500,
};

enum class PlatformError {
    None = 0,
    NotInitialized = 1,
    NotLoggedIn = 2,
    Banned = 7,
    SocketTimeout = 101,
    SocketError = 110,
    ProviderTaken = 3302,
    ProviderAlreadyLinked = 3303,
};

struct PushConsents {
    bool push = false, advertising = false, nightAdvertising = false;
    bool askPermission = false, alwaysRegisterToken = false;

    bool operator==(const PushConsents&) const = default;
};

/// The platform's answer to any request. Each request fills in what concerns it.
struct PlatformAnswer {
    PlatformError error = PlatformError::None;
    LaunchStatus launchStatus = LaunchStatus::InService;
    bool isWithdrawing = false; ///< The account that logged in is in temporary withdrawal.
    PushConsents consents;

    bool IsSuccess() const { return error == PlatformError::None; }
    bool IsSocketError() const { return error == PlatformError::SocketTimeout || error == PlatformError::SocketError; }
};

/// The game platform: launch status, identity providers, terms and push consents. This one keeps its single account
/// on the device. Every request is answered once, from a later Update, and never after the object has gone.
class PlatformSdk {
public:
    enum class Request { Initialize, LoginWithLast, Login, Terms, RegisterPush, Logout, Withdraw, Postpone, Link };
    using Callback = std::function<void(const PlatformAnswer&)>;

    struct Application {
        std::string id, version, displayLanguage, storeCode;
    };

    /// Answers that the next requests of a kind get in place of the usual one, oldest first.
    std::map<Request, std::deque<PlatformAnswer>> script;

    /// Two letters; "ZZ" when the device names no country.
    static std::string DeviceCountryCode();
    static std::string CountryCode();
    static std::string DisplayLanguageCode();

    /// Empty until a login has succeeded.
    const std::string& UserId() const { return userId_; }
    const std::string& AccessToken() const { return accessToken_; }
    std::string LastProvider() const;
    std::vector<std::string> LinkedProviders() const;

    void Update();

private:
    std::string userId_, accessToken_;
};

} // namespace velmora
