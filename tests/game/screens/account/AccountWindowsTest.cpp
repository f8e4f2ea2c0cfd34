/*
 * Drives the account windows of a running game by tapping their controls, then checks what is
 * shown, stored and handed to the system. The fixture records opened URLs in one list, so mails
 * and web pages are compared in the order they were opened. Some choices are stored for the next
 * start, which is why some tests compare the running value with the stored one or restart the
 * game.
 */
#include "engine/platform/StoredSettings.h"
#include "engine/platform/System.h"
#include "engine/scene/Templates.h"
#include "engine/ui/InputField.h"
#include "game/data/Defines.h"
#include "game/record/SaveData.h"
#include "game/screens/account/ui_change_nickname.h"
#include "game/screens/account/ui_customer_support.h"
#include "game/screens/account/ui_review_popup.h"
#include "game/screens/account/ui_select_server_popup.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::MatchesRegex, testing::SizeIs,
    testing::StartsWith;

class AccountWindowsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        System::urlOpened.Add([this](const std::string& url) { opened.push_back(url); });
    }

    void EnterNickname(const std::string& text) {
        UIManager::Latest<ui_change_nickname>()->code_inputfield_nickname->SetValue("");
        game->Tap("code_inputfield_nickname");
        game->Type(text);
        game->Tap("code_upbtn_ok");
    }

    std::vector<std::string> opened;
};

TEST_F(AccountWindowsTest, SupportStepsBackThroughItsPages) {
    UIManager::Open<ui_customer_support>();
    game->Tap("code_btn_qna_payment");
    game->Tap("code_btn_close");
    game->Tap("code_btn_qna_account");
    EXPECT_FALSE(ScreenReader::FindControl("code_btn_detail_template#4"));
    game->Tap("code_btn_detail_template#3");
    EXPECT_TRUE(ScreenReader::Shows("A deleted account cannot be restored"));
    // One press for each level: from the answer to the list, to the first page, and out.
    for (const bool staysOpen : {true, true, false}) {
        game->Tap("code_btn_close");
        EXPECT_EQ(ScreenReader::IsOpen("ui_customer_support"), staysOpen);
    }
}

TEST_F(AccountWindowsTest, SupportMailsAreEscapedAndNameThePlayer) {
    // A blank becomes %20 and not +, and the Korean letter is escaped as its three UTF-8 bytes.
    EXPECT_EQ(ui_customer_support::EscapeURL("a b+c&d=냥\n"), "a%20b%2Bc%26d%3D%EB%83%A5%0A");
    UIManager::Open<ui_customer_support>();
    for (const char* button : {"code_btn_report", "code_btn_payment", "code_btn_total_support"})
        game->Tap(button);
    // The line break before UID and the one after the number pin the whole id, so part of a longer
    // id does not match.
    const auto mail = [](const std::string& address, const std::string& subject) {
        return AllOf(StartsWith("mailto:" + address + "?subject=%5BVelmora%5D%20" + subject),
                     HasSubstr("%0AUID%3A%20" + std::to_string(User().userSid) + "%0ADevice"));
    };
    EXPECT_THAT(opened, ElementsAre(mail(Defines::BugMail, "Problem"), mail(Defines::PaymentMail, "Payment"),
                                    mail(Defines::SupportMail, "Account")));
}

TEST_F(AccountWindowsTest, AReviewOpensOnlyAWebPageAndIsRememberedEitherWay) {
    UIManager::Open<ui_review_popup>()->SetSurveySid("survey_02");
    game->Tap("code_btn_close");
    EXPECT_EQ(StoredSettings::GetInt("review_survey_02"), 1);
    EXPECT_FALSE(ui_review_popup::IsAnswered("survey_01"));

    // Only the last page is a web address, and its scheme counts in capitals too. The others close
    // the window and mark the survey answered without opening anything.
    for (const char* page : {"", "file:///etc/passwd", "mailto:a@example.com", "HTTPS://example.com/review"}) {
        AnalyticsManager::Instance->fetchedRemoteConfig["survey_01"] = page;
        UIManager::Open<ui_review_popup>();
        game->Tap("code_btn_ok");
        EXPECT_FALSE(ScreenReader::IsOpen("ui_review_popup"));
        EXPECT_TRUE(ui_review_popup::IsAnswered("survey_01"));
    }
    EXPECT_THAT(opened, ElementsAre("HTTPS://example.com/review"));
}

TEST_F(AccountWindowsTest, ThePickerStoresItsChoiceForTheNextStart) {
    UIManager::Open<ui_select_server_popup>()->Init(false);
    EXPECT_FALSE(ScreenReader::FindControl("code_btn_lang_jp"));
    game->Tap("code_btn_server_en");
    game->Tap("code_btn_lang_kr");
    EXPECT_TRUE(ScreenReader::Shows("서버 선택"));
    game->Tap("code_btn_ok");
    // Turning down the prompt leaves the choice stored, while the running game keeps its world and
    // language.
    game->Tap("code_btn_cancel");
    EXPECT_EQ(SaveData::GetServerWorldType(), ServerWorldType::US);
    EXPECT_EQ(SaveData::LoadLocalSetting().language, DeviceLanguage::Korean);
    EXPECT_EQ(VelmoraManager::serverWorldType, ServerWorldType::KR);
    EXPECT_EQ(VelmoraManager::settings.language, DeviceLanguage::English);

    for (int prompt = 0; prompt < 3; ++prompt)
        game->Tap("code_btn_ok");
    EXPECT_TRUE(System::QuitRequested());
}

TEST_F(AccountWindowsTest, TheTitleScenesPickerWaitsForAWorld) {
    const ObjectHandle canvas = UIManager::Instance->GetLatestUI()->Owner().Parent();
    const auto picker = Instantiate(Templates::Load("UI/1_main/ui_select_server_popup"), canvas)
                            ->GetComponent<ui_select_server_popup>();
    // With no world chosen yet, the picker suggests one from the locale, here US for en_CA, and
    // hides its close button.
    VelmoraManager::serverWorldType = ServerWorldType::None;
    System::locale = "en_CA";
    picker->Init(true);
    EXPECT_EQ(picker->serverWorldType, ServerWorldType::US);
    EXPECT_FALSE(picker->code_btn_close->Owner().IsActive());

    // EU is not accepted: OK leaves the world at None and the picker open for another choice.
    picker->SelectServer(ServerWorldType::EU);
    game->Tap("code_btn_ok");
    EXPECT_EQ(VelmoraManager::serverWorldType, ServerWorldType::None);
    game->Tap("code_btn_server_tw");
    game->Tap("code_btn_ok");
    EXPECT_EQ(VelmoraManager::serverWorldType, ServerWorldType::Asia1);
    EXPECT_EQ(SaveData::LoadLocalSetting().voiceLanguage, DeviceLanguage::Japanese);
    EXPECT_FALSE(picker->Owner().IsActive());
}

TEST_F(AccountWindowsTest, ANicknameIsCheckedAndPaidFor) {
    // The price is 300, so 299 gems disable the button and 350 leave 50 at the end, which also
    // shows that refusals cost nothing.
    User().gem = 299;
    const Handle<ui_change_nickname> popup = UIManager::Open<ui_change_nickname>();
    EXPECT_FALSE(popup->code_upbtn_ok->button->interactable);
    User().gem = 350;
    popup->Refresh();

    // The blank and the mark in the first name do not count, which leaves one letter of the two
    // needed.
    for (const auto& [typed, refusal] :
         {std::pair{"냥 !", "at least 2"}, {"default User", "already your nickname"}, {"admin", "cannot be used"}}) {
        EnterNickname(typed);
        EXPECT_TRUE(ScreenReader::Shows(refusal)) << typed;
        game->Tap("code_btn_ok");
    }
    // The typed name has 18 characters and is cut to 16, with a Korean letter counting as one.
    EnterNickname("나비7whiskerwhiskers");
    EXPECT_FALSE(ScreenReader::IsOpen("ui_change_nickname"));
    EXPECT_TRUE(ScreenReader::Shows("나비7whiskerwhiske"));
    // Starts again from the saved record, so the new name and the payment must have been stored.
    Restart();
    EXPECT_EQ(User().nickname, "나비7whiskerwhiske");
    EXPECT_EQ(User().gem, 50);
}

TEST_F(AccountWindowsTest, TheFirstNicknameIsFreeAndCannotBeSkipped) {
    User().gem = 0;
    const Handle<ui_change_nickname> popup = UIManager::Open<ui_change_nickname>();
    popup->SetTutorialMode();
    // Neither way out may close the window, or EnterNickname would find none to type in.
    popup->OnClick_code_btn_cancel();
    popup->OnBackKey();
    EnterNickname("Mochi");
    EXPECT_EQ(User().nickname, "Mochi");
    EXPECT_EQ(User().gem, 0);
}

TEST_F(AccountWindowsTest, SuggestedNicknamesFollowTheIdAndFit) {
    // At most 1 + 10 + 5 = 16 characters, the length a nickname is cut to. The initial is a
    // capital even for an id that starts with a digit or a small letter.
    for (const auto& [id, initial] : {std::pair{"B12", "B"}, {"7", "H"}, {"z", "Z"}})
        EXPECT_THAT(ui_change_nickname::GetRandomNicknames(id),
                    AllOf(SizeIs(10), Each(MatchesRegex(std::string(initial) + "[A-Za-z]{1,10}[0-9]{1,5}"))));
}

} // namespace
} // namespace velmora
