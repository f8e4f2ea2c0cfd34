/*
 * Fills one row of the support window with its question and passes a tap on to that window, which
 * finds the answer by category and index.
 */
#include "game/screens/account/UICustomerServiceItem.h"

#include "game/screens/account/ui_customer_support.h"

namespace velmora {

UICustomerServiceItem::UICustomerServiceItem(ObjectHandle object, Handle<ui_customer_support> window,
                                             std::string category, int index)
    : UIPanel(object, window), category(std::move(category)), index(index) {
    obj->GetComponent<Button>()->onClick.Add([this] { OnClickButton(); });
    // `this->` is needed: the parameter of the same name has been moved from and no longer holds
    // the category.
    code_text_detail->text = ui_customer_support::Question(this->category, index);
}

void UICustomerServiceItem::OnClickButton() const {
    parent->OpenSupportUI(category, index);
}

} // namespace velmora
