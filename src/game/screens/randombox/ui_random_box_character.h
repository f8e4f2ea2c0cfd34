#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "game/record/Packet_Reward.h"
#include "game/screens/randombox/ScreenEffectWindow.h"

namespace velmora {

struct UnitData;
class UnitForUI;

/// Presents the notable heroes of a draw one after the other, a tap apart. Each grade has controls and a backdrop of
/// its own, and an entrance: the state of the window's animator that is named after it, whose events are sounds.
class ui_random_box_character : public ScreenEffectWindow, public SignalReceiver {
public:
    UI_CONTROLS(code_img_party_logo_legend, code_text_dialogue, code_obj_new, code_obj_star_fx_big_rare,
                code_obj_star_fog_fx_epic, code_obj_background, code_trans_model_parent);
    UI_BUTTONS(code_btn_next);

    std::shared_ptr<Material> commonBGEffectMaterial, rareBGEffectMaterial, epicBGEffectMaterial,
        legendBGEffectMaterial;

    ENGINE_FIELDS(commonBGEffectMaterial, rareBGEffectMaterial, epicBGEffectMaterial, legendBGEffectMaterial);

    void Init(const UIWindowInfo& info) override;
    /// Starts the sequence; with nobody to show, the window closes at once.
    void SetUnitData(std::vector<Packet_UnitShowData> dataList, Action closeAction);

    void OnSignal(std::string_view name) override;

private:
    struct GradeControls {
        ObjectHandle group, line, pickUpEffect;
        Handle<Text> nameText, backNameText, classText;
        Handle<Image> chImg, partyImg, partyImgUnder, classImg;
        std::shared_ptr<Material> background;
    };

    /// It runs on the game manager, and so may outlive the window.
    static Routine Reveal(Handle<ui_random_box_character> window, std::vector<Packet_UnitShowData> dataList);
    GradeControls FindGradeControls(GradeType grade, std::shared_ptr<Material> background) const;
    void ShowGrade(GradeType grade) const;
    void Refresh(const UnitData& hero, bool isNew);
    void ShowModel(const std::string& heroId);
    void RemoveModel();

    std::vector<GradeControls> grades_;
    std::shared_ptr<UnitForUI> unitForUI_;
    bool moveNext_ = false;
};

} // namespace velmora
