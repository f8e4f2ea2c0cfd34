/*
 * Offers the login providers, checks the consent to the terms and passes the chosen provider's
 * name to GameBaseManager. The reviewer's login runs beside this: it sends its own packets to the
 * login server and then the game server, and joins the ordinary chain at
 * ui_login::OnLoginSuccess(). Since Close() has no effect by itself here, both ways out of the
 * window go through Dismiss().
 */
#include "game/screens/account/ui_login_select_provider.h"

#include "engine/platform/System.h"
#include "engine/scene/Templates.h"
#include "engine/ui/InputField.h"
#include "game/data/ConfigTables.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/OnlineConfigData.h"
#include "game/network/ApiRequests.h"
#include "game/network/GameBaseManager.h"
#include "game/screens/account/ui_login.h"
#include "game/screens/account/ui_select_server_popup.h"
#include "game/services/InputManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"

namespace velmora {
namespace {

// Fills the fields common to both of the reviewer's requests. Language and market are fixed, not
// taken from the device, while the id and token are read at the moment of the call.
template <class Packet> Packet MakeReviewPacket() {
    Packet packet;
    packet.uid = GameBaseManager::Instance->UserId();
    packet.token = GameBaseManager::Instance->AuthToken();
    packet.systemLang = packet.gameLang = EnumName(DeviceLanguage::Korean);
    packet.country = PlatformSdk::CountryCode();
    packet.marketType = MarketType::Apple;
    return packet;
}

} // namespace

ENGINE_COMPONENT(ui_login_select_provider);

void ui_login_select_provider::Init(const UIWindowInfo&) {
    const ConfigDataContainer& config = DM::Instance->configData;
    for (const auto& button : {code_btn_google, code_btn_apple})
        button->Owner().SetActive(!config.IsGlobalTest());
    // The password field and its button appear together, and only when the login server is the
    // staging one.
    for (const ObjectHandle& review : {code_btn_apple_review->Object(), code_inputfield_apple_reivew->Object()})
        review->SetActive(VelmoraManager::authServerType == ServerServiceType::Stage);
    code_obj_termsofservice->SetActive(config.IsTermOnLogin());
    code_text_server_name->text = EnumName(VelmoraManager::serverWorldType);
}

void ui_login_select_provider::OnUpdate() {
    const TouchInfo* touch = InputManager::Instance ? InputManager::Instance->touch0 : nullptr;
    // A tap on a dialog above this window is not meant for the link that lies beneath it.
    if (!touch || !touch->isClick || !DM::Instance->configData.IsTermOnLogin() ||
        UIManager::Instance->GetLatestUI() != this)
        return;
    // The ids come from the link tags in the terms text. A tap beside the links gives neither id
    // and opens nothing.
    if (const auto link = code_text_termsofservice->LinkAt(touch->position); link == "TOS")
        System::OpenUrl(Defines::WebAddress + "/terms-of-service/");
    else if (link == "PP")
        System::OpenUrl(Defines::WebAddress + "/privacy-policy/");
}

void ui_login_select_provider::Dismiss() {
    // Has to be set before Close(), which otherwise leaves the window open.
    uiWindowInfo.closeActionType = UICloseActionType::Close;
    Close();
}

void ui_login_select_provider::DismissAll() {
    // Each pass has to remove the window that Latest() finds. With a plain Close() the same one
    // would turn up again and the loop would not end.
    while (const auto popup = UIManager::Latest<ui_login_select_provider>())
        popup->Dismiss();
}

bool ui_login_select_provider::CheckTerm() const {
    // Where no consent is required the check mark is ignored, so a hidden terms box cannot block
    // the login.
    if (!DM::Instance->configData.IsTermOnLogin() || code_obj_check->IsActive())
        return true;
    UIManager::Instance->OpenConfirmPopup_Ok("", Locale::Get("ui.terms_of_service_private_policy.please_agree"));
    return false;
}

void ui_login_select_provider::LoginWith(const std::string& provider) {
    if (!CheckTerm())
        return;
    // The window goes before the platform's login begins. Nothing after this line may use its
    // members.
    Dismiss();
    GameBaseManager::Instance->Login(provider);
}

void ui_login_select_provider::OnClick_code_btn_google() {
    LoginWith("google");
}

void ui_login_select_provider::OnClick_code_btn_apple() {
    LoginWith("appleid");
}

void ui_login_select_provider::OnClick_code_btn_kakao() {
    LoginWith("kakaogame");
}

void ui_login_select_provider::OnClick_code_btn_line() {
    LoginWith("line");
}

void ui_login_select_provider::OnClick_code_btn_guest() {
    LoginWith("guest");
}

void ui_login_select_provider::OnClick_code_btn_check() {
    code_obj_check->SetActive(!code_obj_check->IsActive());
}

void ui_login_select_provider::OnClick_code_btn_select_server() {
    // False marks the copy opened as a window: it has a close button, and its OK asks for a
    // restart.
    UIManager::Open<ui_select_server_popup>()->Init(false);
}

void ui_login_select_provider::OnClick_code_btn_apple_review() {
    // Only an empty password is stopped here. Any other is judged by the game server, which
    // receives it in the second request.
    if (code_inputfield_apple_reivew->Value().empty())
        UIManager::Instance->OpenConfirmPopup_Ok("", "애플 리뷰어 전용 계정 비밀번호를 입력해주세요.");
    else
        GameBaseManager::Instance->LoginWithAppleReview();
}

void ui_login_select_provider::LoginWithAppleReview() const {
    const std::string& account = OnlineConfigData::Instance().reviewAccount;
    // Comes first, because MakeReviewPacket() reads the id and token back from GameBaseManager.
    GameBaseManager::Instance->SetTestUserId(account, account);

    const auto request = std::make_shared<NetRequest_Auth_c2l>(MakeReviewPacket<AuthPacket_c2l>());
    request->SetR();
    // The password is copied out of the input field now, so the static handler does not need this
    // window when the answer arrives.
    request->SendRequest([password = code_inputfield_apple_reivew->Value()](const AuthPacket_l2c& answer) {
        OnLoginForIosReview(answer, password);
    });
}

void ui_login_select_provider::OnLoginForIosReview(const AuthPacket_l2c& answer, const std::string& password) {
    NetworkManager::Instance->SetGameServerUrl(answer.url, answer.chatUrl);
    auto packet = MakeReviewPacket<AuthPacket_c2g>();
    packet.authCode = answer.authCodeL;
    packet.additional = password;

    const auto request = std::make_shared<NetRequest_Auth_c2g>(std::move(packet));
    request->SetAppleReview();
    // From here on the steps are those of a normal login, whose last one also dismisses any
    // provider window still open.
    request->SendRequest([authCode = answer.authCodeL](const AuthPacket_g2c& accepted) {
        ui_login::OnLoginSuccess(accepted, authCode);
    });
}

} // namespace velmora
