#pragma once

#include "game/network/PlatformSdk.h"

namespace velmora {

/// The game's one way to the game platform: it acts on the launch status, logs in, takes the player's consents and
/// hands over to the servers' login chain. Only GameBaseTestMono makes one, so a local start has no Instance.
class GameBaseManager : public Handled {
public:
    static inline Handle<GameBaseManager> Instance;
    /// What the player agreed to in the last terms view.
    static inline std::optional<PushConsents> savedPushConfiguration;

    GameBaseManager();

    std::string UserId() const { return testMode ? testUserId : sdk.UserId(); }
    std::string AuthToken() const { return testMode ? testAuthToken : sdk.AccessToken(); }
    void SetTestUserId(std::string userId, std::string token);

    void Initialize();
    /// Logs in with the provider used last, or lets the player pick one. `count` is the attempts made so far.
    void StartLoginProcess(int count = 0);
    void Login(const std::string& provider, int count = 0);
    void LoginWithAppleReview();
    void LoginToAuthServer();
    void LoginFailed();
    void ShowTermsView(Action next);
    void RegisterPush(const std::optional<PushConsents>& consents = savedPushConfiguration);

    // `next` may be empty, and runs only after a success.
    void Logout(Action next);
    void Withdraw(Action next);
    void TemporaryWithdrawal(Action next);
    void CancelTemporaryWithdrawal();

    /// The identity providers linked to the account.
    std::vector<std::string> GetAuthMappingList() const { return PlatformSdk::LinkedProviders(); }
    void AddMapping(const std::string& provider, Action next);
    void AddMappingWithCredential();

    bool initialized = false;
    bool gamebaseLogin = false;
    bool testMode = false;
    std::string testUserId;
    std::string testAuthToken;
    std::string countryCode;
    bool appleReviewMode = false;
    PlatformSdk sdk;

private:
    void OnLaunchStatus(LaunchStatus status);
    void OnAutomaticLogin(const PlatformAnswer& answer, int count);
    void OnLogin(const PlatformAnswer& answer, const std::string& provider, int count);
    /// False when the platform login is already done and the servers have been called instead.
    bool BeginAttempt(int& count);
};

} // namespace velmora
