#pragma once

#include "game/ui/ui_base.h"

#include <map>

namespace velmora {

class UICustomerServiceItem;

/// Customer support: three prepared mails, and questions with their answers on pages that open over one another. The
/// close button steps back through those pages before it closes the window.
class ui_customer_support : public ui_base {
public:
    /// The pages: the main one, the list of questions, the rules of fair play, and an answer.
    UI_CONTROLS(code_obj_1, code_obj_2, code_obj_2_qna_violation, code_obj_3);
    UI_CONTROLS(code_text_title, code_btn_detail_template, code_text_detail, code_text_select_detail,
                code_text_detail_dsc, code_text_detail_dsc_qna_violation);
    UI_BUTTONS(code_btn_close, code_btn_report, code_btn_payment, code_btn_total_support, code_btn_qna_account,
               code_btn_qna_payment, code_btn_qna_violation);

    std::map<std::string, std::vector<std::shared_ptr<UICustomerServiceItem>>> categoryItemsDic;
    /// The pages over the main one, the newest last.
    std::vector<ObjectHandle> openUIObjs;

    void Init(const UIWindowInfo& info) override;
    void OpenSupportUI(const std::string& category, int index);
    static std::string Question(const std::string& category, int index);

    static void SendBugReportMail();
    static void SendPaymentMail();
    static void SendSupportRequestMail();
    static std::string EscapeURL(std::string_view text);

private:
    void AddQuestions(const std::string& category, const std::vector<int>& indices);
    void OpenQuestions(const std::string& category);
    void OpenPage(ObjectHandle page);
};

} // namespace velmora
