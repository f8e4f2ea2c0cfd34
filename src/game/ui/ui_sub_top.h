#pragma once

#include "game/ui/UIResourceInfo.h"
#include "game/ui/widgets/UIResourceView.h"

namespace velmora {

/// The bar at the top of the lobby and of full screens: the player's name and level, the counters that the window
/// beneath asks for, its title, and the notice and settings buttons. Every save refreshes the newest one.
class ui_sub_top : public ui_base {
public:
    UI_CONTROLS(code_btn_profile, code_obj_user_profile_base_break, code_text_level, code_img_user_level_gauge,
                code_obj_red_dot_profile, code_text_title, code_btn_title_info, code_obj_title_info, code_obj_user_id,
                code_text_id, code_obj_resource_group_small, code_btn_current_resource_small_template,
                code_text_hero_exp, code_obj_other_resource, code_btn_close_other_resource,
                code_obj_product_resource_template, code_obj_right, code_btn_post, code_img_post,
                code_obj_red_dot_post);
    UI_BUTTONS(code_btn_admin, code_btn_notice, code_btn_setting);

    UIResourceInfo uiResourceInfo;
    UIResourceShowType showType = UIResourceShowType::normal;
    std::vector<std::shared_ptr<UIResourceView>> resources;

    void Init(const UIWindowInfo& info) override;
    void Show(bool on) override;
    void OnUpdate() override;

    void SetUIResourceInfo(UIResourceShowType type, const UIResourceInfo& layout);
    /// Takes the layout of a window, or of one of its tabs.
    void SetUIResourceInfoByUIName(const std::string& uiName, const std::string& tabName = "");
    void RefreshResource();
    void RefreshUserInfo();

private:
    void MakeCounters();
};

} // namespace velmora
