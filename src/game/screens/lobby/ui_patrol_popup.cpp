/*
 * Fills the popup from the player's record. Init lists the stage's idle rewards once, Refresh
 * rebuilds the gathered icons and sets up both buttons, and OnUpdate rewrites the clock and gauge
 * every frame. Either reward button passes its reward to GiveRewardWithUI, saves the record and
 * closes the popup, so nothing is redrawn after a claim.
 */
#include "game/screens/lobby/ui_patrol_popup.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Slider.h"
#include "game/data/DM.h"
#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"
#include "game/data/RewardTables.h"
#include "game/record/UserData.h"
#include "game/services/Numbers.h"
#include "game/services/ResourceManager.h"
#include "game/ui/widgets/RewardIcons.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/utility/DateTime.h"

namespace velmora {
namespace {

// The number is padded to four digits: a towerProgress of 7 gives "stage_0007". The plain id names
// the instant patrol's reward, and the id with "_idle" the list shown on opening.
std::string PatrolledStageId() {
    return fmt::format("stage_{:04}", UserData::MyUserData->user.gameProgress.towerProgress);
}

GeneratedReward InstantPatrolCost() {
    return {.resourceType = ResourceType::energy, .i = GameConfigData::Instance().patrolImmediCost};
}

} // namespace

ENGINE_COMPONENT(ui_patrol_popup);

void ui_patrol_popup::Init(const UIWindowInfo&) {
    ListMinuteRewards();
    Refresh();
    RefreshTime();
}

// Call it once per opening: a second call would add a second set of lines beside the first. The
// template is hidden last, after the copies have been taken from it.
void ui_patrol_popup::ListMinuteRewards() const {
    for (const GeneratedReward& reward : DM::Instance->rewardData.GetRewardList(PatrolledStageId() + "_idle")) {
        const ObjectHandle line = Instantiate(code_obj_resource_template, code_obj_resource_template->Parent());
        line->FindDeep("code_img_resource")->GetComponent<Image>()->sprite =
            ResourceManager::GetSpriteFromIconFolder(fmt::format("Resource/{}", EnumName(reward.resourceType)));
        line->FindDeep("code_text_resource")->GetComponent<Text>()->text =
            Locale::Get("ui.patrol.time.give", Numbers::Format(reward.d));
    }
    code_obj_resource_template->SetActive(false);
}

void ui_patrol_popup::Refresh() {
    Packet_User& user = UserData::MyUserData->user;
    // The exchange empties the member before the old icons go, so the new list starts from nothing
    // and holds no handle to a destroyed icon.
    for (const Handle<icon_base>& icon : std::exchange(patrolRewardIcon_, {}))
        Destroy(icon->Object());
    // The template is active only while the icons are copied from it.
    code_icon_resource_template->Owner().SetActive(true);
    VLUtility::MakeRewardIconList(user.patrolReward.rewardItems, code_icon_resource_template, patrolRewardIcon_);
    code_icon_resource_template->Owner().SetActive(false);
    code_obj_clear_reward_back->SetActive(patrolRewardIcon_.empty());

    // Collecting depends on whole saved minutes, not on the running clock: 40 seconds into a new
    // patrol the clock already moves, but the condition is still false.
    code_upbtn_get_reward->additionalCondition = user.savedPatrolRewradMinute != 0;
    code_upbtn_get_reward->Refresh();

    UpgradeButton3& instant = *code_upbtn_patrol_immediately;
    instant.ShowResourceGroup(true);
    instant.SetText(Locale::Get("ui.patrol.fast.get"));
    // Cleared first, so that a repeated Refresh lists the energy cost once.
    instant.ClearRequirements();
    instant.AddRequireResource(InstantPatrolCost());
    instant.Refresh();
}

void ui_patrol_popup::OnUpdate() {
    RefreshTime();
}

void ui_patrol_popup::RefreshTime() const {
    const Packet_User& user = UserData::MyUserData->user;
    const int maxHours = GameConfigData::Instance().maxPatrolHours;
    const TimeSpan limit = TimeSpan::FromHours(maxHours);
    const TimeSpan saved = TimeSpan::FromMinutes(user.savedPatrolRewradMinute);
    // The record counts whole minutes, and the time since its last tick fills in the rest: 90
    // saved minutes and a tick 30 seconds ago show 01:30:30. With a limit of 8 hours the gauge
    // stands at 5430 / 28800, about 0.19.
    const TimeSpan patrolled = saved + (DateTime::UtcNow() - DateTime(user.lastGetPatrolRewardTick));

    // Only the saved minutes decide on "MAX": with a limit of 8 hours it appears at 480 saved
    // minutes, while at 479 the clock still runs.
    code_text_reward_time->text = saved < limit ? patrolled.ToString(R"(hh\:mm\:ss)") : "MAX";
    code_slider_progress->SetValue(static_cast<float>(patrolled.TotalSeconds() / limit.TotalSeconds()));
    code_text_limit_time->text = Locale::Get("ui.patrol.time.limit", maxHours);
}

void ui_patrol_popup::OnClick_code_upbtn_get_reward() {
    UserData& data = *UserData::MyUserData;
    // The reward popup credits its own copy, a frame from now.
    data.GiveRewardWithUI(data.user.patrolReward);
    // Reward, minutes and tick start over together. An old tick would count time already paid for
    // into the next patrol.
    data.user.patrolReward = {};
    data.user.savedPatrolRewradMinute = 0;
    data.user.lastGetPatrolRewardTick = DateTime::UtcNow().Ticks();
    data.SaveUserData();
    Close();
}

// Pays the stage's own reward, not its "_idle" list, and passes the energy cost along in the same
// call. The gathered reward, its minutes and its tick stay untouched, so the running patrol goes
// on.
void ui_patrol_popup::OnClick_code_upbtn_patrol_immediately() {
    UserData& data = *UserData::MyUserData;
    data.GiveRewardWithUI(DM::Instance->rewardData.GetRewardPacket(PatrolledStageId()), {InstantPatrolCost()});
    data.SaveUserData();
    Close();
}

void ui_patrol_popup::OnClick_code_btn_close() {
    Close();
}

} // namespace velmora
