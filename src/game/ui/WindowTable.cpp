/*
 * Builds the window table from short rows. Each row gives a name and then, in free order, the
 * options it wants to set; Row finds the field for an option by the option's type and leaves the
 * other fields at their defaults. No state is kept, so each call to MakeWindowTable makes a new
 * table that its caller owns.
 */
#include "game/ui/UIWindowInfo.h"

#include <tuple>

namespace velmora {
namespace {

// Gives a folder's path a type of its own, so that Row can pick it out by type as it does the
// enums.
struct Folder {
    const char* path;
};

/// A descriptor that differs from the defaults in the given options; the type of each says which field it sets.
template <class... Options> UIWindowInfo Row(std::string name, Options... options) {
    // Members not named here take the default initializers of UIWindowInfo.
    UIWindowInfo row{.uiName = std::move(name)};
    Folder folder{""};
    // A tuple of references, so an assignment through it writes into the row or the folder. Lookup
    // by type needs each type to occur exactly once here: a second field of a listed type, or an
    // option of an unlisted type, does not compile. Fields left out, such as uiParentType and
    // multiOpenType, cannot be set by a row. Options are applied from left to right, so of two
    // with the same type the last one wins.
    const auto fields = std::tie(folder, row.uiType, row.parentCanvasType, row.closeActionType, row.backKeyActionType,
                                 row.transitionType, row.backgroundTouchActionType, row.hideBeforeUIType, row.loadType,
                                 row.resourceShowType);
    ((std::get<Options&>(fields) = options), ...);
    // The tuple is bound to the local folder and not to the row's string, so the path is copied
    // only after the options have been applied.
    row.templateFolder = folder.path;
    return row;
}

} // namespace

// The enums opened with "using enum" share no enumerator. Those for the back key and for touches
// both have a Close, which would clash, so they are reached through short aliases instead.
std::vector<UIWindowInfo> MakeWindowTable() {
    using enum UIType;
    using enum UIParentCanvasType;
    using enum UITransitionType;
    using enum UIHideBeforeUIType;
    using enum LoadType;
    using BackKey = UIBackKeyActionType;
    using Touch = UIBackgroundTouchActionType;
    // Not the same as UIResourceShowType::none, which still brings the top bar, as in the row of
    // ui_coupon_popup.
    constexpr UIResourceShowType kNoTopBar = UIResourceShowType::ignore;

    // For example, ui_login sets five fields with its name and keeps the rest, among them the
    // canvas Overlay2 and the close action Close; its template is UI/1_main/ui_login. A Folder is
    // needed where the name's prefix would lead to the wrong place: ui_match_main lies in 2_battle
    // without starting with "ui_battle", while ui_battle_on_ch gets there by its prefix alone.
    return {
        Row("ui_login", Main, BackKey::CloseAppPopup, HideAndCameraOff, kNoTopBar),
        Row("ui_login_select_provider", Main, UICloseActionType::DontClose, BackKey::Ignore, SizeTween, kNoTopBar),
        Row("ui_popup_net_waiting", ModalPopup, OverlayPreventTouch, BackKey::Ignore, Preload, kNoTopBar),
        Row("ui_set_battle_team", Main, BackKey::Ignore),
        Row("ui_main", Main, BackKey::Ignore, Touch::Pass),
        Row("ui_match_main", Main, Folder{"2_battle"}, BackKey::Ignore, Touch::Pass, Hide),
        Row("ui_battle_main", Main, Folder{"2_battle"}, BackKey::Ignore, Touch::Pass, Hide),
        Row("ui_loading", ModalPopup, OverlayPreventTouch, BackKey::Ignore, Hide, Preload, kNoTopBar),
        Row("ui_normal_popup", ModalPopup, Overlay11, BackKey::DoAction, Preload, kNoTopBar),
        Row("ui_confirm_network_failed", ModalPopup, Overlay11, BackKey::DoAction, Preload, kNoTopBar),
        Row("ui_waiting_popup", ModalPopup, Overlay11, BackKey::DoAction, Preload, kNoTopBar),
        Row("ui_battle_on_ch", Unit, UnitWorld, BackKey::Ignore, Touch::Pass, kNoTopBar),
        Row("ui_match_on_arrange", Unit, UnitWorld, Folder{"2_battle"}, BackKey::Ignore, Touch::Pass, kNoTopBar),
        Row("ui_select_card", Main, BackKey::DoAction, Touch::Pass, Preload),
        Row("ui_win_tower_main", Sub, SelfCanvas, Hide, kNoTopBar),
        Row("ui_unit_detail_menu", Main, Hide),
        Row("ui_unit_detail_3d", Sub, SelfCanvas, BackKey::Skip, Touch::Pass, kNoTopBar),
        Row("ui_sub_top", Sub, BackKey::Skip, MoveIn, Touch::Pass, Preload, kNoTopBar),
        Row("ui_main_randombox", Sub, Camera10, BackKey::Skip, kNoTopBar),
        Row("ui_confirm_reward", ModalPopup, Overlay11, BackKey::Ignore, Preload, kNoTopBar),
        Row("ui_item_desc_balloon", Main, Overlay21, Touch::Close, kNoTopBar),
        Row("ui_popup_admin", ModalPopup, BlurHide),
        Row("ui_hero_select", ModalPopup, SizeTween, Touch::Close, BlurHide),
        Row("ui_hero_select_input", ModalPopup),
        Row("ui_popup_input", ModalPopup),
        Row("ui_popup_input2", ModalPopup),
        Row("ui_admin_stage_select", Main, BackKey::Ignore, SizeTween, Hide),
        Row("ui_admin_tutorial_select", Main, BackKey::Ignore, SizeTween, Hide),
        Row("ui_tutorial_mini_dialog", ModalPopup, BackKey::Ignore),
        Row("ui_setting_popup", Main, MoveInBottom, Touch::Pass),
        Row("ui_customer_support", Main, MoveInBottom, Touch::Pass),
        Row("ui_coupon_popup", Main, Touch::Close, UIResourceShowType::none),
        Row("ui_review_popup", Main, MoveInBottom, Touch::Pass),
        Row("ui_confirm_withdraw", ModalPopup, Overlay11, BackKey::DoAction, Hide, Preload, kNoTopBar),
        Row("ui_change_nickname", Main),
        Row("ui_match_result", ModalPopup, Folder{"2_battle"}),
        Row("ui_toast_message", ModalPopup, BackKey::Skip, Touch::Pass, Preload, kNoTopBar),
        Row("ui_random_box_character_push", Main, Camera10, BackKey::Ignore),
        Row("ui_random_box_character_push_overlay", Main, BackKey::Ignore),
        Row("ui_prevent_back", Main, BackKey::Ignore),
        Row("ui_random_box_character_dialogue", Main, Camera10, BackKey::Ignore, HideBeforeAll),
        Row("ui_random_box_character", Main, Camera10, BackKey::Ignore, HideBeforeAll),
        Row("ui_random_box_character_result", Main, BackKey::Ignore, Hide),
        Row("ui_change_slot", Main, BackKey::Ignore, Hide),
        Row("ui_skill_info", ModalPopup, SizeTween, Touch::Close),
        Row("ui_equip_level_up_popup", Main, Touch::Close, Hide),
        Row("ui_equip_disassemble", Main, Hide),
        Row("ui_equip_item_info", Main, Touch::Close),
        Row("ui_select_equip", ModalPopup, SizeTween, Touch::Close),
        Row("ui_inventory", Main, SizeTween, Hide),
        Row("ui_patrol_popup", Main, Touch::Close, BlurHide),
        Row("ui_stage_reward_popup", Main, Touch::Close, BlurHide),
        Row("ui_bonus_skill", Main, Folder{"1_main/eventPage"}, BackKey::Ignore, BlurHide),
        Row("ui_battle_field", Main, Folder{"1_main"}, BlurHide),
        Row("ui_revival_popup", ModalPopup),
        Row("ui_select_server_popup", ModalPopup, kNoTopBar),
    };
}

} // namespace velmora
