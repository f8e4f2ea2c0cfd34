#pragma once

#include "game/record/Packet_Reward.h"
#include "game/screens/lobby/ui_main.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Scene;
}

namespace velmora {

/// The lobby's random-box tab. A draw is paid, rolled, credited and saved before its presentation starts, so the
/// presentation only shows what the player already has, and leaving it loses nothing.
class UIMainRandomBoxBreak : public UIPanel<ui_main> {
public:
    UI_CONTROLS(code_text_random_box_title, code_text_message, code_text_term, code_text_message_guild,
                code_text_epic_fix, code_text_admin_mileage, code_text_plus_notice, code_obj_random_box_info,
                code_obj_term, code_obj_epic_fix, code_obj_back, code_obj_admin, code_btn_detail_probability,
                code_btn_random_box_history, code_btn_arrow_l, code_btn_arrow_r, code_btn_epic_fix_info,
                code_btn_change_wish_list);
    UI_BUTTONS(code_upbtn_random_box_1, code_upbtn_random_box_10);

    UIMainRandomBoxBreak(ObjectHandle object, Handle<ui_main> window);
    ~UIMainRandomBoxBreak();

    static GeneratedReward PriceOf(int drawCount);

    void OnActive();
    void OnInActive();
    void Refresh();

    /// Presents a reward that has already been credited.
    void ShowRandomBox(const Packet_Reward& reward);
    /// True while the draw scene is loaded.
    bool IsShowingRandomBox() const;

private:
    void Draw(int count);
    void OnSceneLoaded(Handle<Scene> scene, const Packet_Reward& reward);
    void SetRandomBoxResultToScene(const Packet_Reward& reward);
    void OnSceneUnloaded();

    Handle<Scene> showRandomBoxScene_;
    ListenerId onLoadScene_{};
    ListenerId onUnLoadScene_{};
};

} // namespace velmora
