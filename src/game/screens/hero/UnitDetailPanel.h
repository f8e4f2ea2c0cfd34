#pragma once

#include "game/record/GeneratedReward.h"
#include "game/screens/hero/ui_unit_detail_menu.h"

namespace velmora {

class UnitStatus;

/// What the tabs of the hero detail window share. They keep no hero of their own.
class UnitDetailPanel : public UIPanel<ui_unit_detail_menu> {
public:
    using UIPanel::UIPanel;

protected:
    /// Health, attack, armour and magic resistance, in that order.
    template <class T> using PerStat = std::array<T, 4>;

    static PerStat<float> MainStats(const UnitStatus& status);
    static void WriteStats(const PerStat<Handle<Text>>& texts, const PerStat<float>& values);

    Packet_Unit& ShownHero() const { return Require(parent->userUnitData); }
    void ShowClassAndAttack(Image& classPicture, Image& attackPicture) const;
    GeneratedReward SoulStones(int count) const;
    /// For a hero who is not owned, that is the price of recruiting.
    GeneratedReward NextStarCost() const;
    /// The header shows the stones, so the button shows only its label.
    void OfferNextStar(UpgradeButton3& button, const std::string& labelKey) const;
};

} // namespace velmora
