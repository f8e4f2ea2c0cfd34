/*
 * Finds the account id in the stored settings or makes one, loads that account's record, makes it
 * the current one and starts the game. All local logins meet in TestLoginWithOutAuthLogIn(), which
 * must set the record before the start. When a GameBaseManager exists, Init() stops after
 * preparing the window, and the login goes on elsewhere.
 */
#include "game/screens/account/ui_login.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/StoredSettings.h"
#include "engine/scene/Templates.h"
#include "game/data/GameConfigData.h"
#include "game/network/GameBaseManager.h"
#include "game/record/GameConfigOfflineUserData.h"
#include "game/record/UserData.h"
#include "game/services/GameFlow.h"
#include "game/ui/UIManager.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

constexpr std::string_view kAccountKey = "UserAccount";
constexpr int64_t kNoAccount = -1;

// Yields kNoAccount both when nothing is stored, through the default "-1", and when the stored
// text does not parse.
int64_t StoredAccount() {
    const std::optional<int64_t> account = TryParse<int64_t>(StoredSettings::GetString(kAccountKey, "-1"));
    if (!account)
        Log::Warning("The stored {} is not a number; a new account is made", kAccountKey);
    return account.value_or(kNoAccount);
}

} // namespace

ENGINE_COMPONENT(ui_login);

void ui_login::Init(const UIWindowInfo&) {
    for (const ObjectHandle& hidden :
         {code_btn_toggle_tutorial->Object(), code_btn_login_test->Object(), code_obj_test, code_obj_bic})
        hidden->SetActive(false);
    SetServerText();

    // A local start would be in the lobby before any server had answered, and the game can only start once.
    if (GameBaseManager::Instance)
        return;
    if (const int64_t account = StoredAccount(); account != kNoAccount)
        TestLoginWithOutAuthLogIn(account);
    else
        MakeAccount();
}

void ui_login::OnClosed() {
    ui_base::OnClosed();
    GameFlow::DestroyTitleObject();
}

void ui_login::SetServerText() const {
    code_btn_change_server->Owner().GetComponentInChildren<Text>(true)->text =
        EnumName(GameConfigData::Instance().connectServerType);
}

void ui_login::MakeAccount() {
    const int64_t account = Clock::UtcTicks();
    // Stored and flushed before the game starts, so that the next run finds the same id even if
    // this one ends early.
    StoredSettings::SetString(kAccountKey, std::to_string(account));
    StoredSettings::Flush();
    TestLoginWithOutAuthLogIn(account);
}

void ui_login::TestLoginWithOutAuthLogIn(int64_t userSid) {
    Packet_User user = UserData::LoadUserData(userSid, GameConfigOfflineUserData::Load().userData);
    // Set after loading, because a record that comes from the new player's defaults must carry
    // this account's id too.
    user.userSid = userSid;
    UserData::SetMyData(std::move(user));
    StartConnectGameServer();
}

void ui_login::TestLogin(std::string_view id) {
    // FNV-1a: unlike std::hash, it is the same in every build.
    uint32_t hash = 2166136261;
    // The bytes are read as unsigned, so that those above 127 do not spread their sign into the
    // hash. The multiplication wraps at 32 bits.
    for (const unsigned char byte : id)
        hash = (hash ^ byte) * 16777619;
    // The cast can make the id negative: "a" hashes to 3826002220 and becomes -468965076.
    TestLoginWithOutAuthLogIn(static_cast<int32_t>(hash));
}

void ui_login::StartConnectGameServer() {
    // The handle lets the callback find out whether the window still exists when the game is up; a
    // plain pointer could dangle.
    GameFlow::StartGame([login = Handle<ui_login>(this)] {
        if (login)
            login->Close();
        UIManager::Instance->OpenMainUI();
    });
}

std::string ui_login::GetRandomString(int length) {
    // A length of zero or less gives an empty text.
    std::string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char>('a' + Random::Range(0, 26));
    return text;
}

} // namespace velmora
