/*
 * Runs the window in which the player picks a nickname. Typed text is filtered on each change, and
 * the OK button checks the name, takes the gem price, stores the name and refreshes the top bar.
 * In tutorial mode the change is free and cannot be cancelled. A separate static helper builds
 * suggestions from an account id.
 */
#include "game/screens/account/ui_change_nickname.h"

#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Utf8.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/record/UserData.h"
#include "game/ui/UIManager.h"
#include "game/ui/ui_sub_top.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/utility/StringExtensions.h"
#include "game/utility/VLUtility.h"

namespace velmora {
namespace {

constexpr int kSuggestionCount = 10;
constexpr int kPrefixesPerCharacter = 3;
constexpr int kDefaultNameCount = 110;
/// With five digits after them, a suggestion still fits a nickname.
constexpr size_t kSuggestionLetters = 11;
constexpr int kSuggestionNumbers = 100'000;

GeneratedReward NicknamePrice() {
    return {.resourceType = ResourceType::gem, .i = DM::ChangeNicknameGem};
}

} // namespace

ENGINE_COMPONENT(ui_change_nickname);

void ui_change_nickname::Init(const UIWindowInfo&) {
    code_inputfield_nickname->characterLimit = DM::MaxNicknameLength;
    code_inputfield_nickname->onValueChanged.Add(
        [this](const std::string& text) { OnValueChanged_code_inputfield_nickname(text); });
    Refresh();
}

void ui_change_nickname::SetTutorialMode() {
    tutorialMode = true;
    // With the cancel button hidden as well, the back key must not offer another way out of the
    // tutorial step.
    uiWindowInfo.backKeyActionType = UIBackKeyActionType::Ignore;
    Refresh();
}

void ui_change_nickname::Refresh() {
    code_btn_close->Owner().SetActive(false);
    code_btn_cancel->Owner().SetActive(!tutorialMode);
    code_btn_gem->Owner().SetActive(!tutorialMode);
    code_text_owned_gem->text = ToText(UserData::MyUserData->user.gem, "N0");
    code_text_free_change_dsc->text = Locale::Get(tutorialMode ? "ui.changeNickname.dsc" : "ui.changeNickname.dsc_2");

    // `Refresh` runs in `Init` and again in `SetTutorialMode`. Without clearing, the price added
    // the first time would remain on a button that is now free.
    code_upbtn_ok->ClearRequirements();
    if (!tutorialMode)
        code_upbtn_ok->AddRequireResource(NicknamePrice());
    code_upbtn_ok->ShowResourceGroup(!tutorialMode);
    code_upbtn_ok->Refresh();
}

void ui_change_nickname::OnValueChanged_code_inputfield_nickname(const std::string& text) {
    // Writing back only a text that differs keeps this handler from triggering itself endlessly,
    // should `SetValue` raise the event again.
    if (const std::string allowed = VLUtility::GetValidatedUserName(text); allowed != text)
        code_inputfield_nickname->SetValue(allowed);
}

// Returns the locale key of the first rule that the name breaks, or an empty view when it is
// acceptable. The order decides the message: a name that is too short is reported as such even
// when gems are lacking too.
std::string_view ui_change_nickname::RefusalOf(const std::string& nickname) const {
    const Packet_User& user = UserData::MyUserData->user;
    if (StringExtensions::Length(nickname) < DM::MinNicknameLength)
        return "ui.change.nickname.fail.condition";
    if (!tutorialMode && user.gem < DM::ChangeNicknameGem)
        return "ui.changeNickname.notEnoughGem";
    // An unset nickname compares unequal to every text, so a first name passes this test.
    if (nickname == user.nickname)
        return "ui.changeNickname.alreadyExist";
    if (Locale::CheckHaveBadName(nickname))
        return "ui.changeNickname.fail.condition";
    return {};
}

void ui_change_nickname::OnClick_code_upbtn_ok() {
    const std::string nickname = code_inputfield_nickname->Value();
    if (const std::string_view refusal = RefusalOf(nickname); !refusal.empty())
        UIManager::Instance->OpenConfirmPopup_Ok(Locale::Get("ui.btn.ok"), Locale::Get(refusal));
    else
        SendChangeNickname(nickname);
}

void ui_change_nickname::SendChangeNickname(const std::string& nickname) {
    UserData& account = *UserData::MyUserData;
    // The payment does not save by itself. The single save below therefore stores the price and
    // the new name together, and a failed payment leaves both unchanged.
    if (!tutorialMode && !account.UseResource({NicknamePrice()}))
        return;
    account.user.nickname = nickname;
    account.SaveUserData();
    Close();
    if (const auto topBar = UIManager::Instance->GetLatestSubUI("ui_main", "ui_sub_top").As<ui_sub_top>())
        topBar->RefreshUserInfo();
}

void ui_change_nickname::OnClick_code_btn_cancel() {
    // The button is hidden in the tutorial; the test also covers a call that arrives some other
    // way.
    if (!tutorialMode)
        Close();
}

void ui_change_nickname::OnClick_code_btn_close() {
    Close();
}

std::vector<std::string> ui_change_nickname::GetRandomNicknames(std::string_view accountId) {
    // `at` throws for an empty id. Digits and letters share groups: both '3' and 'd' give group 3,
    // whose prefixes start at 3 * 3 = 9, while those of group 4 start at 12.
    const char first = StringExtensions::ToLower(accountId).at(0);
    const int group = first >= '0' && first <= '9' ? first - '0' : first - 'a';
    std::vector<std::string> nicknames;
    for (int i = 0; i < kSuggestionCount; ++i) {
        const int prefix = kPrefixesPerCharacter * group + Random::Range(0, kPrefixesPerCharacter);
        const int name = Random::Range(0, kDefaultNameCount);
        const int number = Random::Range(0, kSuggestionNumbers);
        // The text is cut as code points, because cutting UTF-8 bytes could split a character; a
        // Korean syllable takes three. A shorter text is kept whole.
        const std::u32string letters = DecodeUtf8(Locale::Get(Format("ui.defaultName.prefix{0}", prefix)) +
                                                  Locale::Get(Format("ui.defaultName.name{0}", name)));
        nicknames.push_back(Format("{0}{1}", EncodeUtf8(letters.substr(0, kSuggestionLetters)), number));
    }
    return nicknames;
}

} // namespace velmora
