/*
 * Draws one result card from a drawn entry. SetReward stores the entry with its hero's id and
 * calls Refresh, which sets the pictures, the star gauge and the mileage. The gauge is read from
 * the player's record on every Refresh, so it can be called again after the record changes.
 */
#include "game/screens/randombox/RandomBoxResultInfo.h"

#include "engine/ui/Slider.h"
#include "game/data/DM.h"
#include "game/data/Locale.h"
#include "game/data/Tables.h"
#include "game/record/UserData.h"
#include "game/screens/randombox/DrawnHero.h"
#include "game/services/ResourceManager.h"
#include "game/utility/BuildInfo.h"

namespace velmora {

void RandomBoxResultInfo::SetReward(const GeneratedReward& entry, int mileageCount) {
    const bool bringsHero = entry.resourceType == ResourceType::unit || entry.resourceType == ResourceType::soulStone;
    // Kept as a copy, so that a later Refresh does not depend on the caller's entry.
    reward_ = entry;
    unitStrId_ = bringsHero ? DrawnHeroId(entry) : "";
    mileageCount_ = mileageCount;
    Refresh();
}

void RandomBoxResultInfo::Refresh() const {
    // A hero missing from the table is logged and leaves before any control is touched, so the
    // card keeps its earlier look.
    const UnitData* hero = DM::Instance->unitData.Find(unitStrId_);
    if (!hero) {
        Log::Error("unitData is null!");
        return;
    }
    if (kIsDevelopmentBuild)
        Log::Warning("unitData: {0}, randomBoxPickType: {1}, reward.resourceType: {2}", unitStrId_,
                     EnumName(reward_.resourceType), EnumName(reward_.resourceType));
    RefreshPictures(hero->grade);
    RefreshGauge();
    code_obj_mileage_base->SetActive(mileageCount_ > 0);
    code_text_mileage->text = std::to_string(mileageCount_);
}

// Tells three cards apart. A hero entry shows the portrait and the "new" mark. Soul stones in
// exactly the amount given for a duplicate show the portrait with the stone badge. Any other
// amount shows the stones and their number, without a grade mark.
void RandomBoxResultInfo::RefreshPictures(GradeType grade) const {
    const bool isHero = reward_.resourceType == ResourceType::unit;
    const bool isDuplicate = !isHero && reward_.i == kSoulStonesForDuplicateHero;
    const bool showsHero = isHero || isDuplicate;

    code_img_character->sprite = ResourceManager::GetSpriteFromIconFolder("Unit_short/" + unitStrId_);
    code_img_soul_stone->sprite = code_img_soulstone_20->sprite =
        ResourceManager::GetSpriteFromIconFolder("soulStone/" + SoulStoneId(unitStrId_));
    code_text_get_number->text = fmt::format("×{}", reward_.i);

    code_img_new->Owner().SetActive(isHero);
    code_img_character->Owner().SetActive(showsHero);
    code_img_soulstone_20->Owner().SetActive(isDuplicate);
    code_img_soul_stone->Owner().SetActive(!showsHero);
    code_text_get_number->Owner().SetActive(!showsHero);
    // A common hero keeps the plain card; only the higher grades are marked.
    code_img_rare->Owner().SetActive(showsHero && grade == GradeType::rare);
    code_img_epic->Owner().SetActive(showsHero && grade == GradeType::epic);
    code_img_legend->Owner().SetActive(showsHero && grade == GradeType::legend);
}

void RandomBoxResultInfo::RefreshGauge() const {
    const Packet_User& user = UserData::MyUserData->user;
    const PacketUnitPtr owned = user.FindUnit(unitStrId_);
    // A hero at its highest star has no next star to look up, so the gauge is simply full.
    if (owned && owned->IsMaxStar()) {
        code_slider_random_box_gauge->SetValue(1);
        code_text_random_box_gauge->text = Locale::Get("ui.unitRandomBox.max");
        return;
    }
    // An owned hero aims at the star one above its own; one not yet owned aims at s0, the star
    // that unlocks it.
    const StarType nextStar = owned ? static_cast<StarType>(ToInt(owned->starType) + 1) : StarType::s0;
    const int needed = DM::Instance->starBaseData.GetSoulStoneCount(nextStar);
    const int held = user.GetInvenItemCount(SoulStoneId(unitStrId_));
    // The casts keep the fraction: 30 stones held of 40 needed give 0.75 and "30/40", where
    // integer division would give 0.
    code_slider_random_box_gauge->SetValue(static_cast<float>(held) / static_cast<float>(needed));
    code_text_random_box_gauge->text = fmt::format("{}/{}", held, needed);
}

} // namespace velmora
