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
    InvalidParameter = 3,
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

/// The game platform: launch status, identity providers, terms and push consents. No outside service stands behind it:
/// it keeps one account on the device, takes any provider at its word and assumes no consent. Every request is
/// answered once, from the Update of a later frame, and never after the object has gone.
class PlatformSdk {
public:
    enum class Request { Initialize, LoginWithLast, Login, Terms, RegisterPush, Logout, Withdraw, Link };
    using Callback = std::function<void(const PlatformAnswer&)>;

    struct Application {
        std::string id, version, displayLanguage, storeCode;
    };

    struct PushRegistration {
        PushConsents consents;
        std::string displayLanguage;
    };

    /// Answers that the next requests of a kind get in place of the usual one, oldest first.
    std::map<Request, std::deque<PlatformAnswer>> script;

    /// Two letters; "ZZ" when the device names no country.
    static std::string DeviceCountryCode();
    /// The same, with "US" in place of "ZZ".
    static std::string CountryCode();
    static std::string DisplayLanguageCode();

    /// Both are empty while nobody is logged in.
    const std::string& UserId() const { return userId_; }
    const std::string& AccessToken() const { return accessToken_; }
    static std::string LastProvider();
    static std::vector<std::string> LinkedProviders();
    const std::optional<PushRegistration>& Push() const { return push_; }

    void Initialize(Application application, Callback callback);
    void LoginWithLastProvider(Callback callback);
    void Login(const std::string& provider, Callback callback);
    void ShowTerms(Callback callback);
    void RegisterPush(const PushRegistration& registration, Callback callback);
    void Logout(Callback callback);
    void Withdraw(Callback callback);
    /// Begins or cancels a withdrawal that can still be taken back.
    void SetTemporaryWithdrawal(bool on, Callback callback);
    void Link(const std::string& provider, Callback callback);
    void LinkWithCredential(const std::string& provider, const std::string& accessToken, Callback callback);

    void Update();

private:
    struct Pending {
        int64_t frame;
        Request request;
        PlatformAnswer answer;
        /// What a success changes.
        Action effect;
        Callback callback;
    };

    void Enqueue(Request request, PlatformError error, Action effect, Callback callback);
    void EnqueueLogin(Request request, const std::string& provider, Callback callback);
    PlatformError SessionError() const { return userId_.empty() ? PlatformError::NotLoggedIn : PlatformError::None; }

    std::optional<Application> application_;
    std::string userId_, accessToken_;
    std::optional<PushRegistration> push_;
    std::deque<Pending> pending_;
};

} // namespace velmora
