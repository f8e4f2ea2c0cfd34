#include "game/network/GameBaseManager.h"

#include "engine/platform/System.h"
#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/data/Defines.h"
#include "game/data/Locale.h"
#include "game/data/OnlineConfigData.h"
#include "game/network/NetworkLinks.h"
#include "game/record/SaveData.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/DeviceLanguage.h"
#include "game/utility/VLUtility_Time.h"

namespace velmora {
namespace {

constexpr int kQuietAttempts = 4;

void OpenStorePage() {
    System::OpenUrl(Defines::GoogleStoreLink);
}

void TellAndQuit(std::string_view textKey) {
    NetworkLinks::Tell(Locale::Get(textKey), [] { System::Quit(); });
}

PlatformSdk::Callback AfterSuccess(Action next) {
    return [next = std::move(next)](const PlatformAnswer& answer) {
        if (answer.IsSuccess() && next)
            next();
    };
}

/// Korean players are told what they agreed to, and on which day.
void ConfirmConsents(const PushConsents& consents) {
    if (PlatformSdk::DisplayLanguageCode() != "ko" && CurrentDeviceLanguage() != DeviceLanguage::Korean)
        return;
    const auto line = [](std::string_view key) {
        return fmt::format("{}({})\n", Locale::Get(key), VLUtility::GetTodayString());
    };
    NetworkLinks::Toast(
        line(consents.advertising ? "ui.login.adAgreement.agree" : "ui.login.adAgreement.reject") +
            line(consents.nightAdvertising ? "ui.login.adAgreementNight.agree" : "ui.login.adAgreementNight.reject"),
        1);
}

} // namespace

GameBaseManager::GameBaseManager() : countryCode(PlatformSdk::CountryCode()) {
    Instance = this;
}

void GameBaseManager::SetTestUserId(std::string userId, std::string token) {
    testMode = true;
    testUserId = std::move(userId);
    testAuthToken = std::move(token);
}

void GameBaseManager::Initialize() {
    sdk.Initialize({OnlineConfigData::Instance().platformAppId, "1.0.0", PlatformSdk::DisplayLanguageCode(), "GG"},
                   [this](const PlatformAnswer& answer) {
                       if (answer.IsSuccess())
                           OnLaunchStatus(answer.launchStatus);
                   });
}

void GameBaseManager::OnLaunchStatus(LaunchStatus status) {
    const Action play = [this] {
        initialized = true;
        StartLoginProcess();
    };
    switch (status) {
        using enum LaunchStatus;
    case InService:
    case InServiceForTesters:
    case InTest:
    case InReview: return play();
    case UpdateRecommended:
        return NetworkLinks::Ask(Locale::Get("ui.gamebase.error.recommendUpdate"), Locale::Get("ui.btn.gotoMarket"),
                                 Locale::Get("ui.btn.nextTime"), OpenStorePage, play);
    case UpdateRequired:
        return NetworkLinks::Tell(Locale::Get("ui.gamebase.error.requireUpdate"), [] {
            OpenStorePage();
            System::Quit();
        });
    case BlockedUser:
    case ServiceTerminated: return TellAndQuit("ui.bannedUser");
    case UnderInspection:
    case AllUnderInspection:
    case ServerError: return TellAndQuit("ui.gamebase.error.underMaintenance");
    case InBeta: return;
    }
}

bool GameBaseManager::BeginAttempt(int& count) {
    if (gamebaseLogin) {
        LoginToAuthServer();
        return false;
    }
    if (++count > kQuietAttempts)
        LoginFailed();
    return true;
}

void GameBaseManager::StartLoginProcess(int count) {
    if (!initialized || !BeginAttempt(count))
        return;
    if (VelmoraManager::authServerType == ServerServiceType::Stage || SaveData::NeedToShowLoginUI())
        NetworkLinks::ReopenProviderPopup();
    else
        sdk.LoginWithLastProvider([this, count](const PlatformAnswer& answer) { OnAutomaticLogin(answer, count); });
}

void GameBaseManager::OnAutomaticLogin(const PlatformAnswer& answer, int count) {
    if (answer.IsSuccess()) {
        gamebaseLogin = true;
        LoginToAuthServer();
        RegisterPush();
    } else if (answer.error == PlatformError::Banned) {
        TellAndQuit("ui.bannedUser");
    } else if (answer.IsSocketError()) {
        StartLoginProcess(count);
    } else if (const std::string provider = PlatformSdk::LastProvider(); !provider.empty()) {
        Login(provider);
    } else {
        NetworkLinks::ReopenProviderPopup();
    }
}

void GameBaseManager::Login(const std::string& provider, int count) {
    if (BeginAttempt(count))
        sdk.Login(provider,
                  [this, provider, count](const PlatformAnswer& answer) { OnLogin(answer, provider, count); });
}

void GameBaseManager::OnLogin(const PlatformAnswer& answer, const std::string& provider, int count) {
    if (answer.error == PlatformError::Banned)
        return TellAndQuit("ui.bannedUser");
    if (answer.IsSocketError())
        return Login(provider, count);
    if (!answer.IsSuccess())
        return LoginFailed();
    if (answer.isWithdrawing)
        return NetworkLinks::Ask(
            Locale::Get("ui.withdraw.cancelConfirm"), [this] { CancelTemporaryWithdrawal(); }, [] { System::Quit(); });

    gamebaseLogin = true;
    if (!DM::Instance->configData.IsTermOnLogin())
        return ShowTermsView([this] { LoginToAuthServer(); });
    // The provider popup has taken the consent.
    RegisterPush(PushConsents{true, true, true, true, true});
    LoginToAuthServer();
}

void GameBaseManager::LoginWithAppleReview() {
    appleReviewMode = true;
    Login("guest");
}

void GameBaseManager::LoginToAuthServer() {
    if (!(appleReviewMode ? NetworkLinks::LoginWithAppleReview()
                          : NetworkLinks::LoginToAuthServer(sdk.UserId(), sdk.AccessToken())))
        Log::Warning("The login window has closed, so the servers are not called");
}

void GameBaseManager::LoginFailed() {
    NetworkLinks::Ask(
        Locale::Get("ui.loginFailedAskRetry"), [this] { StartLoginProcess(); }, NetworkLinks::ReopenProviderPopup);
}

void GameBaseManager::ShowTermsView(Action next) {
    sdk.ShowTerms([this, next = std::move(next)](const PlatformAnswer& answer) {
        if (!answer.IsSuccess())
            return next();
        savedPushConfiguration = answer.consents;
        ConfirmConsents(answer.consents);
        next();
        RegisterPush();
    });
}

void GameBaseManager::RegisterPush(const std::optional<PushConsents>& consents) {
    // Not UserId(): the review account's id is also its token.
    Log::Error("RegisterPush UserId: {}", sdk.UserId());
    if (!consents)
        return;
    sdk.RegisterPush({*consents, PlatformSdk::DisplayLanguageCode()}, [](const PlatformAnswer& answer) {
        if (!answer.IsSuccess())
            Log::Error("RegisterPush Error: {}", static_cast<int>(answer.error));
    });
}

void GameBaseManager::Logout(Action next) {
    sdk.Logout(AfterSuccess(std::move(next)));
}

void GameBaseManager::Withdraw(Action next) {
    sdk.Withdraw(AfterSuccess([this, next] { Logout(next); }));
}

void GameBaseManager::TemporaryWithdrawal(Action next) {
    sdk.SetTemporaryWithdrawal(true, AfterSuccess([this, next] { Logout(next); }));
}

void GameBaseManager::CancelTemporaryWithdrawal() {
    sdk.SetTemporaryWithdrawal(false, AfterSuccess([] { TellAndQuit("ui.withdraw.cancelSuccess"); }));
}

void GameBaseManager::AddMapping(const std::string& provider, Action next) {
    sdk.Link(provider, [next = std::move(next)](const PlatformAnswer& answer) {
        if (answer.IsSocketError())
            NetworkLinks::Tell(Locale::Get("ui.settings.mappingNetworkError"));
        else if (answer.error == PlatformError::ProviderTaken)
            NetworkLinks::Tell(Locale::Get("ui.settings.alreadyMappedIdp"));
        else if ((answer.IsSuccess() || answer.error == PlatformError::ProviderAlreadyLinked) && next)
            next();
    });
}

void GameBaseManager::AddMappingWithCredential() {
    sdk.LinkWithCredential("facebook", "placeholder", {});
}

} // namespace velmora
