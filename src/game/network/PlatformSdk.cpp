/*
 * Plays the part of a game platform with one account kept in the stored settings and a session
 * kept in memory. Each request is judged when it is made and queued with its answer, its effect
 * and its callback. Update, which must be called regularly, delivers the answers in order from a
 * later frame on. Since effects wait for delivery, a request made in the same frame as Initialize
 * or Login is still judged by the state before it.
 */
#include "game/network/PlatformSdk.h"

#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/System.h"

namespace velmora {
namespace {

constexpr std::string_view kPlatformAccountKey = "PlatformAccount";

// The part that outlasts a run, stored as JSON under one key; the access token is not in it.
struct PlatformAccount {
    std::string userId;
    /// Empty after a logout.
    std::string lastProvider;
    std::vector<std::string> providers;
    bool isWithdrawing = false;

    ENGINE_FIELDS(userId, lastProvider, providers, isWithdrawing);

    // Nothing stored reads as "{}" and gives a default account. Unreadable text gives the same
    // after a warning, and the next Change then overwrites it.
    static PlatformAccount Load() {
        try {
            return FromJson<PlatformAccount>(StoredSettings::GetString(kPlatformAccountKey, "{}"));
        } catch (const JsonError&) {
            Log::Warning("The stored {} is unreadable", kPlatformAccountKey);
            return {};
        }
    }

    // Loads, alters and stores the whole account. The function passed in must not call Change
    // itself, as the outer copy is stored last and would undo the inner one.
    static void Change(const std::function<void(PlatformAccount&)>& change) {
        PlatformAccount account = Load();
        change(account);
        StoredSettings::SetString(kPlatformAccountKey, ToJson(account));
        StoredSettings::Flush();
    }

    bool Has(const std::string& provider) const { return std::ranges::count(providers, provider) > 0; }

    void Add(const std::string& provider) {
        if (!Has(provider))
            providers.push_back(provider);
    }
};

// Each half is padded with zeros to eight hexadecimal digits: 42 becomes 0000002A.
std::string NewIdentifier() {
    return fmt::format("{:08X}{:08X}", Random::Bits(), Random::Bits());
}

} // namespace

std::string PlatformSdk::DeviceCountryCode() {
    const std::string code = System::CountryCode();
    // Any code that is not two characters long, the empty one included, becomes "ZZ".
    return code.size() == 2 ? code : "ZZ";
}

std::string PlatformSdk::CountryCode() {
    const std::string code = DeviceCountryCode();
    return code == "ZZ" ? "US" : code;
}

std::string PlatformSdk::DisplayLanguageCode() {
    return System::LanguageCode();
}

std::string PlatformSdk::LastProvider() {
    return PlatformAccount::Load().lastProvider;
}

std::vector<std::string> PlatformSdk::LinkedProviders() {
    return PlatformAccount::Load().providers;
}

// An empty id answers InvalidParameter and leaves application_ unset, so later logins answer
// NotInitialized.
void PlatformSdk::Initialize(Application application, Callback callback) {
    const PlatformError error = application.id.empty() ? PlatformError::InvalidParameter : PlatformError::None;
    Enqueue(
        Request::Initialize, error, [this, application] { application_ = application; }, std::move(callback));
}

// The provider is read now, not at delivery; after a logout it is empty and the answer is
// NotLoggedIn.
void PlatformSdk::LoginWithLastProvider(Callback callback) {
    EnqueueLogin(Request::LoginWithLast, LastProvider(), std::move(callback));
}

void PlatformSdk::Login(const std::string& provider, Callback callback) {
    EnqueueLogin(Request::Login, provider, std::move(callback));
}

void PlatformSdk::EnqueueLogin(Request request, const std::string& provider, Callback callback) {
    using enum PlatformError;
    const Action logIn = [this, provider] {
        PlatformAccount::Change([&](PlatformAccount& account) {
            // The identifier is made once and then reused, so logging in through another provider
            // reaches the same account.
            if (account.userId.empty())
                account.userId = NewIdentifier();
            // The assignment yields lastProvider, which Add then links unless it is linked
            // already.
            account.Add(account.lastProvider = provider);
            userId_ = account.userId;
        });
        // Unlike the user id, the token is new at each login.
        accessToken_ = NewIdentifier();
    };
    // A missing Initialize is reported ahead of a missing provider.
    Enqueue(request,
            !application_      ? NotInitialized
            : provider.empty() ? NotLoggedIn
                               : None,
            logIn, std::move(callback));
}

void PlatformSdk::ShowTerms(Callback callback) {
    Enqueue(Request::Terms, SessionError(), {}, std::move(callback));
}

void PlatformSdk::RegisterPush(const PushRegistration& registration, Callback callback) {
    Enqueue(
        Request::RegisterPush, SessionError(), [this, registration] { push_ = registration; }, std::move(callback));
}

// The stored user id and linked providers stay, so the next login finds the same account; an empty
// lastProvider stops LoginWithLastProvider.
void PlatformSdk::Logout(Callback callback) {
    const Action logOut = [this] {
        PlatformAccount::Change([](PlatformAccount& account) { account.lastProvider.clear(); });
        userId_.clear();
        accessToken_.clear();
    };
    Enqueue(Request::Logout, SessionError(), logOut, std::move(callback));
}

// Resets the stored account with its id, providers and withdrawal mark, so the next login makes a
// new id.
void PlatformSdk::Withdraw(Callback callback) {
    const Action forget = [] { PlatformAccount::Change([](PlatformAccount& account) { account = {}; }); };
    Enqueue(Request::Withdraw, SessionError(), forget, std::move(callback));
}

// Shares Request::Withdraw with Withdraw, so both draw on the same scripted answers. Its own
// answer still shows the mark as it was when the request was made.
void PlatformSdk::SetTemporaryWithdrawal(bool on, Callback callback) {
    const Action mark = [on] {
        PlatformAccount::Change([on](PlatformAccount& account) { account.isWithdrawing = on; });
    };
    Enqueue(Request::Withdraw, SessionError(), mark, std::move(callback));
}

void PlatformSdk::Link(const std::string& provider, Callback callback) {
    const Action link = [provider] {
        PlatformAccount::Change([&](PlatformAccount& account) { account.Add(provider); });
    };
    // Tested at the request, and ahead of the session. Two links of one provider in the same frame
    // both pass, and Add drops the second.
    const bool isLinked = PlatformAccount::Load().Has(provider);
    Enqueue(Request::Link, isLinked ? PlatformError::ProviderAlreadyLinked : SessionError(), link, std::move(callback));
}

void PlatformSdk::LinkWithCredential(const std::string& provider, const std::string& accessToken, Callback callback) {
    // Queued rather than answered on the spot, so the callback comes from Update here too.
    if (accessToken.empty())
        Enqueue(Request::Link, PlatformError::InvalidParameter, {}, std::move(callback));
    else
        Link(provider, std::move(callback));
}

void PlatformSdk::Enqueue(Request request, PlatformError error, Action effect, Callback callback) {
    // Error and withdrawal mark are settled here; what changes before delivery does not alter
    // them.
    const PlatformAnswer answer{.error = error, .isWithdrawing = PlatformAccount::Load().isWithdrawing};
    pending_.push_back({Time::FrameCount(), request, answer, std::move(effect), std::move(callback)});
}

void PlatformSdk::Update() {
    // A request made by a callback carries the current frame number and so waits for a later
    // frame, which also keeps this loop from running on without end.
    while (!pending_.empty() && pending_.front().frame < Time::FrameCount()) {
        // Taken out of the queue before the callback runs, as the callback may add requests to it.
        Pending due = std::move(pending_.front());
        pending_.pop_front();
        // A scripted answer replaces the whole usual one: a scripted error suppresses the effect,
        // and a scripted success applies it even where the request had been judged an error.
        if (std::deque<PlatformAnswer>& scripted = script[due.request]; !scripted.empty()) {
            due.answer = scripted.front();
            scripted.pop_front();
        }
        // The effect comes before the callback, so a login's callback can already read UserId and
        // AccessToken.
        if (due.answer.IsSuccess() && due.effect)
            due.effect();
        if (due.callback)
            due.callback(due.answer);
    }
}

} // namespace velmora
