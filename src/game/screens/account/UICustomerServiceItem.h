#pragma once

#include "game/ui/UIPanel.h"

namespace velmora {

class ui_customer_support;

/// One question in the support window's list. A tap opens its answer.
class UICustomerServiceItem : public UIPanel<ui_customer_support> {
public:
    UI_CONTROLS(code_text_detail);

    const std::string category;
    /// From 1.
    const int index;

    UICustomerServiceItem(ObjectHandle object, Handle<ui_customer_support> window, std::string category, int index);

    void OnClickButton() const;
};

} // namespace velmora
