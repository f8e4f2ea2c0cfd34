#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

/// A text shrinks to fit its box; below 30 units a player can hardly read it, and past its box it is cut off.
constexpr float kSmallestReadable = 30;

/// A player whose gear and heroes fill the equipment windows, in either language.
class ReadableText : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    ReadableText() {
        options.language = GetParam();
        options.developer = true;
        options.record = R"({"equipExp": 5000, "equipmentManager": {"equipments": {"equipIdSeed": 4, "equipmentDic": {
            "1": {"sid": 1, "strId": "t10_weapon_tanker", "count": 2, "unitStrId": "", "exp": 0},
            "2": {"sid": 2, "strId": "t3_weapon_rangedAttacker", "count": 1, "unitStrId": "048_lucrecia", "exp": 0},
            "3": {"sid": 3, "strId": "t1_weapon_rangedAttacker", "count": 3, "unitStrId": "", "exp": 0},
            "4": {"sid": 4, "strId": "t7_armor_healer", "count": 2, "unitStrId": "", "exp": 900}}}}})";
    }

    /// Where a window shows a text that is too small or too long, with the text.
    static std::vector<std::string> Unreadable() {
        std::vector<std::string> faults;
        for (const auto* stack : {&UIManager::Instance->uiList, &UIManager::Instance->modalPopupList})
            for (const Handle<ui_base>& window : *stack)
                for (const Handle<Text>& text : window->Owner().GetComponentsInChildren<Text>()) {
                    const TextLayout& lines = text->Lines();
                    const Vec2 room = text->GetRectangle().Size() + Vec2(1, 1);
                    if (!text->PlainText().empty() && (text->fontSize * lines.scale < kSmallestReadable ||
                                                       lines.size.x > room.x || lines.size.y > room.y))
                        faults.push_back(ScreenReader::NameOf(text->Object()) + ": " + text->PlainText());
                }
        return faults;
    }

    /// Each step opens a window, if it names one, and then taps its way on; then every text on the screen is read.
    void ReadAlong(const std::vector<std::pair<const char*, std::vector<std::string>>>& steps) {
        for (const auto& [window, taps] : steps) {
            if (*window)
                UIManager::Instance->OpenUI(window);
            for (const std::string& tap : taps)
                game->Tap(tap);
            game->Wait(1);
            EXPECT_THAT(Unreadable(), testing::IsEmpty()) << (taps.empty() ? window : taps.back());
        }
    }
};

TEST_P(ReadableText, InTheSettingsAndAccountWindows) {
    ReadAlong({
        {"", {"code_btn_setting"}},
        {"", {"code_btn_tab_graphic"}},
        {"", {"code_btn_tab_language"}},
        {"", {"code_btn_tab_information"}},
        {"", {"code_btn_coupon"}},
        {"", {"ui_coupon_popup/code_btn_cancel", "code_btn_customer_help", "code_btn_qna_account"}},
        {"", {"code_btn_detail_template"}},
        {"",
         {"code_obj_3/code_btn_close", "code_obj_2/code_btn_close", "ui_customer_support/code_btn_close",
          "code_btn_review"}},
        {"", {"ui_review_popup/code_btn_close", "code_btn_server"}},
        {"", {"ui_select_server_popup/code_btn_close", "code_btn_withdraw"}},
        {"", {"ui_confirm_withdraw/code_btn_cancel", "code_btn_user_id"}},
        {"ui_change_nickname", {}},
        {"ui_login_select_provider", {}},
    });
}

TEST_P(ReadableText, InTheEquipmentWindows) {
    ReadAlong({
        {"ui_inventory", {}},
        {"", {"code_icon_equip_template#1/code_btn_icon", "code_btn_level_up", "code_btn_plus_10"}},
        {"",
         {"ui_equip_level_up_popup/code_btn_close", "ui_equip_item_info/code_btn_close", "code_btn_equip_disassemble",
          "code_icon_disassemble#1/code_btn_icon", "code_btn_filter_category"}},
        {"",
         {"code_btn_close_filter", "code_btn_back", "code_btn_equip_reset", "code_icon_disassemble#1/code_btn_icon"}},
        {"",
         {"code_btn_back", "code_btn_back", "code_btn_hero", "seat#1/code_btn_icon",
          "code_icon_equip_1_weapon/code_btn_icon", "code_btn_change"}},
    });
}

TEST_P(ReadableText, InTheDeveloperWindowsAndTheirRewards) {
    // A tap beside the rewards shows them all at once, and the next takes them.
    const auto takeTheRewards = [this] {
        for (int tap = 0; tap < 3 && ScreenReader::IsOpen("ui_confirm_reward"); ++tap) {
            game->TapAt({270, 80});
            game->Wait(1);
        }
    };
    ReadAlong({{"", {"code_btn_admin"}},
               {"", {"code_btn_tab_status"}},
               {"", {"code_btn_tab_general", "code_btn_add_equipment", "ui_popup_input2/code_btn_ok"}}});
    takeTheRewards();
    ReadAlong({{"", {"code_btn_add_soulStone"}}, {"", {"ui_hero_select_input/code_btn_ok"}}});
    takeTheRewards();
    ReadAlong({{"", {"code_btn_start_stage", "code_obj_dropdown_stage"}},
               {"", {"code_obj_dropdown_stage", "ui_admin_stage_select/code_btn_cancel", "code_btn_set_tuto_progress"}},
               {"ui_hero_select", {}}});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ReadableText, testing::Values("en", "ko"));

} // namespace
} // namespace velmora
