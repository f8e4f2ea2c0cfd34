/*
 * Draws one floor of the tower from its stage row and its state. SetStage replaces the texts,
 * pictures and both models, then starts the idle animation on the models it has just made. The old
 * models are destroyed first, so a recycled row does not keep those of another floor.
 */
#include "game/screens/lobby/UICatTowerFloorInfo.h"

#include "engine/animation/Animator.h"
#include "game/battle/unit/Unit.h"
#include "game/data/Locale.h"
#include "game/data/StageTables.h"
#include "game/services/ResourceManager.h"
#include "game/ui/UIUtility.h"
#include "game/utility/StringExtensions.h"

namespace velmora {
namespace {

constexpr char kTowerClimberId[] = "048_lucrecia";

// A column of nothing but blanks counts as empty.
bool IsGiven(const std::string& column) {
    return !StringExtensions::Trim(column).empty();
}

/// Puts the unit in the place of the model there; an empty id leaves the place bare.
void StandOnFloor(ObjectHandle& model, const std::string& unitId, ObjectHandle place, ObjectHandle shadow) {
    // The handle is cleared as the old model goes, so with a blank id it stays empty and the
    // shadow below is hidden too.
    ResourceManager::DestroyObj(std::exchange(model, {}));
    place->SetActive(true);
    if (IsGiven(unitId))
        model = ResourceManager::CreateUnitObjectForUI(place, unitId);
    if (model)
        model->SetLocalRotation(kNoRotation);
    shadow->SetActive(static_cast<bool>(model));
}

} // namespace

void UICatTowerFloorInfo::SetStage(const StageData& stage, StageObjState state) {
    const bool isCurrent = state == StageObjState::Current;
    // True for the current floor and for locked ones. Boss and reward are shown on both, but the
    // climber stands on the current floor alone.
    const bool isWaiting = state != StageObjState::Passed;

    code_text_stage_num->text = VLUtility::GetStageName(stage);
    code_img_stage->sprite =
        ResourceManager::GetSpriteFromIconFolder("stageIcon/stageIcon_" + StringExtensions::ToLower(EnumName(state)));
    code_obj_current_pointer->SetActive(isCurrent);
    RefreshLine(stage);
    RefreshReward(stage, isWaiting);
    StandOnFloor(bossUnit_, isWaiting ? stage.chapterMapBossStrID : "", code_obj_boss, code_obj_boss_fake_shadow);
    StandOnFloor(unitForUI_, isCurrent ? kTowerClimberId : "", code_obj_ch_parent_01, code_obj_ch_fake_shadow);
    PlayAnimation();
}

void UICatTowerFloorInfo::RefreshLine(const StageData& stage) const {
    SceneObject& line = code_img_line->Owner();
    // Hidden first, so that a floor without a line leaves before its picture and text are looked
    // up.
    line.SetActive(IsGiven(stage.lineIcon));
    if (!line.IsActive())
        return;
    // Floors stand to either side, but the line crosses the middle of the tower.
    line.SetLocalPosition({-obj->LocalPosition().x, line.LocalPosition().y, line.LocalPosition().z});
    code_img_line->sprite = ResourceManager::GetSpriteFromResourceFolder(stage.lineIcon);
    code_text_line->text = Locale::Get(stage.lineStr);
}

void UICatTowerFloorInfo::RefreshReward(const StageData& stage, bool isWaiting) const {
    code_obj_reward->SetActive(isWaiting && IsGiven(stage.rewardIcon));
    if (!code_obj_reward->IsActive())
        return;
    code_img_reward->sprite = ResourceManager::GetSpriteFromResourceFolder(stage.rewardIcon);
    // Written as it stands in the table, unlike lineStr, which is a key for Locale.
    code_text_reward_name->text = stage.rewardStr;
}

void UICatTowerFloorInfo::PlayAnimation() const {
    // Either place may be bare, and a model may have no Animator; both cases are passed over.
    for (const ObjectHandle& model : {unitForUI_, bossUnit_})
        if (const Handle<Animator> animator = model ? model->GetComponentInChildren<Animator>() : nullptr)
            animator->Play(Unit::aniNameDic.at(BattleAnimationType::Idle01));
}

} // namespace velmora
