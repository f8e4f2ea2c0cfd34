#pragma once

#include "game/battle/BattleFwd.h"
#include "game/data/Enums.h"
#include "game/screens/battle/DrainingBar.h"
#include "game/screens/battle/FloatingNumberCrowd.h"
#include "game/screens/battle/UIBufImage.h"

namespace engine {
class Animator;
class Camera;
class Text;
} // namespace engine

namespace velmora {

struct BattleActionData;
class TweenCanvasGroupAlpha;

/// The overlay above a unit's head: health, shield and skill bars, a row of buff icons, and floating numbers. It fades
/// in when something happens to the unit, and out again soon after; in between it is inactive and costs nothing.
class ui_battle_on_ch : public Component, public ControlSet {
public:
    enum class UIEffectType {
        Damage,
        DamageWeak,
        DamageStrong,
        CriticalDamage,
        Heal,
        Buff,
        Debuff,
        KillByAlly,
        KillByEnemy,
        Miss,
        AddEnergy,
        BurnEnergy,
        StigmaRed,
        StigmaBlue
    };

    static constexpr std::string_view kTemplatePath = "UI/2_battle/ui_battle_on_ch";
    static constexpr float ShowHPBarTime = 2;

    UI_CONTROLS(code_img_hp_bar, code_img_hp_bar_enemy, code_img_hp_bar_delta, code_img_hp_shield, code_img_energy_bar,
                code_obj_hpbar_size_group, code_img_buf_icon_template, code_obj_font_size_group);

    void Init();
    void SetUnit(const SceneUnitInfo& scene);
    /// Goes back to the pool, with nothing left on it of its unit.
    void Release();
    void OnUpdate() override;
    void OnAnimate() override;

    void AddEffect(UIEffectType type, const std::string& text, float scale = 1,
                   const BattleActionData* action = nullptr);
    void ShowHPBar();

    void AddBattleActionIcon(const BattleSkillNode_BattleAction& record);
    void RemoveBattleActionIcon(const BattleSkillNode_BattleAction& record);
    void AddAbilityIcon(const AbilityData& ability);
    void ClearAbilityIcons();

private:
    /// One floating text in flight.
    struct BattleUIOnChData {
        UIEffectType uiEffectType;
        ObjectHandle obj;
        float length = 0;
        float playedTime = 0;
        /// The moving part of a number, and half of what its letters cover at its own scale, in the units of its
        /// place; none for a text that the screen did not show as its flight began.
        ObjectHandle flight;
        Vec2 halfSize{0};
        /// Of its flight, which scales it.
        float largestScale = 1;
        /// A monster's plain hit, which gives way to the squad.
        bool keepsOffTheSquad = false;
    };

    void SetHpBar();
    /// Returns the share of health that it shows.
    float UpdateHpBar() const;
    void FadeIn() const;
    /// How the screen sees a text that is about to fly; none without a camera.
    std::optional<FloatingNumberCrowd::Text> SeenText(UIEffectType type, const Handle<Text>& label,
                                                      const Handle<Animator>& flight, float scale) const;
    /// Sends a text made for this unit on its flight, unless it finds no place.
    void Launch(UIEffectType type, ObjectHandle made, const std::string& text, float scale,
                const BattleActionData* action);
    /// For the text that was last added to the flight; none where it would cover what it must keep clear of.
    std::optional<Vec3> NextTextPlace(UIEffectType type, const std::optional<FloatingNumberCrowd::Text>& seen) const;
    /// Whether a plain hit in flight has come over a hero, as the squad or its monster moved. `pixelsPerUnit` is
    /// that of this unit's texts now, the same for all of them.
    bool CoversTheSquad(const BattleUIOnChData& effect, Camera& camera, float pixelsPerUnit) const;
    /// Moves a text that its unit or the camera has carried over the screen's edge back onto the screen.
    static void KeepOnScreen(const BattleUIOnChData& effect, const Camera& camera, float pixelsPerUnit);
    void Decorate(const BattleUIOnChData& effect, const BattleActionData* action) const;
    void ReturnEffect(const BattleUIOnChData& effect) const;
    void ReturnAllEffects();
    std::shared_ptr<UIBufImage> MakeIcon(std::string_view iconPath) const;
    /// The row of icons is laid out in every frame while it is shown, and most units have none.
    void ShowIconRow() const;

    Handle<Unit> unit_;
    BattleType battleType_ = BattleType::count;
    Handle<TweenCanvasGroupAlpha> tweenCanvasGroupAlpha_;
    /// The allies' bar or the enemies'.
    Handle<Image> hpBar_;
    DrainingBar drain_;
    float leftTime_ = 0;
    std::vector<BattleUIOnChData> effectOnChList_;
    std::map<const BattleSkillNode_BattleAction*, std::shared_ptr<UIBufImage>> battleActionDic_;
    std::map<const AbilityData*, std::shared_ptr<UIBufImage>> abilityDic_;
};

} // namespace velmora
