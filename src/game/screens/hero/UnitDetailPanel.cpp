/*
 * Holds the helpers that the hero tabs share. Each reads the hero from the parent window at the
 * moment of the call, so a tab follows a change of hero at its next refresh.
 */
#include "game/screens/hero/UnitDetailPanel.h"

#include "game/battle/unit/UnitStatus.h"
#include "game/data/DM.h"
#include "game/data/GrowthTables.h"
#include "game/data/Locale.h"
#include "game/data/UnitTables.h"
#include "game/services/Numbers.h"
#include "game/services/ResourceManager.h"
#include "game/ui/widgets/UpgradeButton3.h"

namespace velmora {

// The order here is a contract: WriteStats pairs texts and values by index, so callers must list
// their text controls in the same order.
UnitDetailPanel::PerStat<float> UnitDetailPanel::MainStats(const UnitStatus& status) {
    return {status.maxHp, status.atk, status.arm, status.mr};
}

void UnitDetailPanel::WriteStats(const PerStat<Handle<Text>>& texts, const PerStat<float>& values) {
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i]->text = Numbers::FormatOnlyComma(values[i]);
}

void UnitDetailPanel::ShowClassAndAttack(Image& classPicture, Image& attackPicture) const {
    const UnitData& row = Require(ShownHero().Data());
    classPicture.sprite = ResourceManager::GetSpriteFromIconFolder("class/class_" + EnumName(row.classType));
    attackPicture.sprite =
        ResourceManager::GetSpriteFromIconFolder(row.isMagicAtk ? "statIcon/Atk_magic" : "statIcon/Atk_strength");
}

GeneratedReward UnitDetailPanel::SoulStones(int count) const {
    return {.resourceType = ResourceType::soulStone, .s = SoulStoneId(ShownHero().strId), .i = count};
}

// Priced for the star after the current one: a hero at s0 is charged the count for the first star.
GeneratedReward UnitDetailPanel::NextStarCost() const {
    return SoulStones(DM::Instance->starBaseData.GetSoulStoneCount(ShownHero().starType + 1));
}

void UnitDetailPanel::OfferNextStar(UpgradeButton3& button, const std::string& labelKey) const {
    button.additionalCondition = ShownHero().starType < ui_unit_detail_menu::kTopStar;
    button.SetText(Locale::Get(labelKey));
    // Tabs call this at every refresh, so the old price is dropped before the new one is added.
    button.ClearRequirements();
    button.AddRequireResource(NextStarCost(), false);
    button.Refresh();
}

} // namespace velmora
