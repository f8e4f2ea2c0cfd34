/*
 * Builds the question lists once from a template button, then moves between pages by showing
 * objects and keeping them on a stack. A category name such as "payment" ties the parts together:
 * it is the key of categoryItemsDic and a piece of the text keys for questions and answers. The
 * mail buttons leave the pages alone and hand a prepared mailto address to the system.
 */
#include "game/screens/account/ui_customer_support.h"

#include "engine/net/HttpRequest.h"
#include "engine/platform/System.h"
#include "engine/scene/Templates.h"
#include "game/data/Defines.h"
#include "game/data/Locale.h"
#include "game/data/VLUtility_Labels.h"
#include "game/record/UserData.h"
#include "game/screens/account/UICustomerServiceItem.h"
#include "game/services/VelmoraManager.h"
#include "game/utility/SceneUtility.h"

namespace velmora {
namespace {

// The kind picks the text keys, so "payment" reads "mail.payment.subject" and "mail.payment.body".
// The footer adds the account and device details to the body.
void ComposeMail(std::string_view address, const std::string& kind) {
    const std::string footer = Format("\n__________\nUID: {0}\nDevice: {1}\nOS: {2}\nApp version: {3}\n__________",
                                      UserData::MyUserData->user.userSid, System::DeviceModel(),
                                      System::OperatingSystem(), VLUtility::GetVersionInfoString());
    const std::string subject = Locale::Get("mail." + kind + ".subject", Locale::Get("title"));
    const std::string body = Locale::Get("mail." + kind + ".body") + footer;
    // Subject and body are escaped one by one, since a raw "&" or line break in either would cut
    // the address short, while the "&" between them must stay.
    System::OpenUrl(Format("mailto:{0}?subject={1}&body={2}", address, ui_customer_support::EscapeURL(subject),
                           ui_customer_support::EscapeURL(body)));
}

} // namespace

ENGINE_COMPONENT(ui_customer_support);

void ui_customer_support::Init(const UIWindowInfo&) {
    code_obj_1->SetActive(true);
    for (const ObjectHandle& page : {code_obj_2, code_obj_2_qna_violation, code_obj_3})
        page->SetActive(false);

    const std::vector<int> all{1, 2, 3, 4, 5, 6};
    // Outside the staging server, account questions 3, 5 and 6 are left out. The indices are part
    // of the text keys, so the remaining ones keep their numbers.
    AddQuestions("account", VelmoraManager::gameServerType == ServerServiceType::Stage ? all : std::vector{1, 2, 4});
    AddQuestions("payment", all);
    // Hidden only after both calls have copied it.
    code_btn_detail_template->Owner().SetActive(false);
}

void ui_customer_support::AddQuestions(const std::string& category, const std::vector<int>& indices) {
    for (const int index : indices) {
        const ObjectHandle entry = VLUtility::CopyBeside(code_btn_detail_template->Object());
        categoryItemsDic[category].push_back(std::make_shared<UICustomerServiceItem>(entry, this, category, index));
        // Copies start hidden; OpenQuestions() shows those of the chosen category.
        entry->SetActive(false);
    }
}

std::string ui_customer_support::Question(const std::string& category, int index) {
    return Locale::Get(Format("ui.btn.customer.support.{0}.{1}", category, index));
}

void ui_customer_support::OpenPage(ObjectHandle page) {
    page->SetActive(true);
    openUIObjs.push_back(page);
}

void ui_customer_support::OpenQuestions(const std::string& category) {
    // Goes through all categories, not just the chosen one, so that the entries shown by an
    // earlier visit disappear again.
    for (const auto& [name, items] : categoryItemsDic)
        for (const auto& item : items)
            item->obj->SetActive(name == category);
    OpenPage(code_obj_2);
}

void ui_customer_support::OpenSupportUI(const std::string& category, int index) {
    // For "payment" and 2 the keys are "ui.btn.customer.support.payment.2" for the question and
    // "ui.btn.customer.support.payment.detail.2" for the answer.
    code_text_select_detail->text = Question(category, index);
    code_text_detail_dsc->text = Locale::Get(Format("ui.btn.customer.support.{0}.detail.{1}", category, index));
    OpenPage(code_obj_3);
}

void ui_customer_support::SendBugReportMail() {
    ComposeMail(Defines::BugMail, "bugreport");
}

void ui_customer_support::SendPaymentMail() {
    ComposeMail(Defines::PaymentMail, "payment");
}

void ui_customer_support::SendSupportRequestMail() {
    ComposeMail(Defines::SupportMail, "account");
}

// A mail program would show the "+" of a web form as it stands, so a space is "%20" like any other byte.
std::string ui_customer_support::EscapeURL(std::string_view text) {
    return EscapeUrl(text);
}

void ui_customer_support::OnClick_code_btn_close() {
    // With the question list and an answer open, the first press hides the answer, the second
    // hides the list, and the third finds the stack empty and closes the window.
    if (openUIObjs.empty())
        return Close();
    openUIObjs.back()->SetActive(false);
    openUIObjs.pop_back();
}

void ui_customer_support::OnClick_code_btn_report() {
    SendBugReportMail();
}

void ui_customer_support::OnClick_code_btn_payment() {
    SendPaymentMail();
}

void ui_customer_support::OnClick_code_btn_total_support() {
    SendSupportRequestMail();
}

void ui_customer_support::OnClick_code_btn_qna_account() {
    OpenQuestions("account");
}

void ui_customer_support::OnClick_code_btn_qna_payment() {
    OpenQuestions("payment");
}

void ui_customer_support::OnClick_code_btn_qna_violation() {
    OpenPage(code_obj_2_qna_violation);
}

} // namespace velmora
