/*
 * Fits the bar to a window's layout: it stores the layout, switches the bar's parts on or off and
 * builds one counter for each resource listed. SetUIResourceInfo does this work, also for callers
 * who only give a window's name. The counters live in `resources`, where OnUpdate ticks them and
 * RefreshResource rereads them until the next layout replaces them. The player's name and level
 * take a separate path through RefreshUserInfo, which Init and Show call.
 */
#include "game/ui/ui_sub_top.h"

#include "engine/scene/Templates.h"
#include "game/data/GameConfigData.h"
#include "game/data/Locale.h"
#include "game/data/RewardTables.h"
#include "game/record/UserData.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/UIManager.h"
#include "game/utility/SceneUtility.h"
#include "game/utility/VLUtility.h"

namespace velmora {
namespace {

// Layouts in the list use their own name plus "_asian" as the text key, so "ui_arena_main" gives
// "ui_arena_main_asian". A name "x" outside it gives "ui.sub.title.x". Only an exact match counts.
std::string TitleKey(const std::string& layoutName) {
    constexpr std::array kWithOwnTitle = {
        "ui_guild_raid_main", "event.beginningTicketEvent", "ui.btn.guild.level.up", "ui.event.stage",
        "ui_season_pass",     "ui_cat_tower_popup",         "ui_arena_main",         "ui_private_equip_star_up_popup"};
    return std::ranges::count(kWithOwnTitle, layoutName) > 0 ? layoutName + "_asian" : "ui.sub.title." + layoutName;
}

} // namespace

ENGINE_COMPONENT(ui_sub_top);

void ui_sub_top::Init(const UIWindowInfo&) {
    code_btn_admin->Owner().SetActive(GameConfigData::Instance().isDeveloper);
    RefreshUserInfo();
}

void ui_sub_top::Show(bool on) {
    ui_base::Show(on);
    if (on) {
        RefreshUserInfo();
        RefreshResource();
    }
}

void ui_sub_top::OnUpdate() {
    for (const auto& counter : resources)
        counter->Update();
}

void ui_sub_top::SetUIResourceInfo(UIResourceShowType type, const UIResourceInfo& layout) {
    showType = type;
    // Stored before anything is built, because MakeCounters reads the resources from this member
    // and not from the parameter.
    uiResourceInfo = layout;
    code_btn_profile->Owner().SetActive(layout.showProfile);
    code_obj_user_id->SetActive(layout.showNickname);
    code_text_title->Owner().SetActive(layout.showUIName);
    code_obj_right->SetActive(layout.showRightButton);
    code_btn_title_info->Owner().SetActive(layout.showInfoBtn);
    if (layout.showUIName)
        code_text_title->text = Locale::Get(TitleKey(layout.uiName));

    // The exchange empties the member first, so neither OnUpdate nor RefreshResource can reach a
    // counter whose object is being destroyed. A layout with any line count other than 1 ends up
    // with no counters.
    for (const auto& counter : std::exchange(resources, {}))
        Destroy(counter->obj);
    code_obj_resource_group_small->SetActive(layout.lineCount == 1);
    if (layout.lineCount == 1)
        MakeCounters();
}

void ui_sub_top::MakeCounters() {
    const ObjectHandle original = code_btn_current_resource_small_template->Object();
    for (const ResourceElement& element : uiResourceInfo.resources) {
        const auto counter = std::make_shared<UIResourceView>(VLUtility::CopyBeside(original), this);
        // An element with an item id counts that item; its resourceType is then ignored.
        if (element.itemStrId.empty())
            counter->SetResource(element.resourceType);
        else
            counter->SetItem(element.itemStrId);
        resources.push_back(counter);
    }
    // The template is only a pattern for the copies, so it is hidden even when the layout lists no
    // resources.
    original->SetActive(false);
}

void ui_sub_top::SetUIResourceInfoByUIName(const std::string& uiName, const std::string& tabName) {
    SetUIResourceInfo(UIResourceShowType::normal,
                      UIManager::Instance->GetUIResourceInfo(TopUIResourceInfoData::MakeKey(uiName, tabName)));
}

void ui_sub_top::RefreshResource() {
    for (const auto& counter : resources)
        counter->Refresh();
}

// Init and Show both come through here, so a missing record has to leave the texts as they are. A
// user without a nickname gets an empty name.
void ui_sub_top::RefreshUserInfo() {
    // A window may bring its bar along before anyone has logged in.
    if (!UserData::MyUserData)
        return;
    const Packet_User& user = UserData::MyUserData->user;
    code_text_id->text = user.nickname.value_or("");
    code_text_level->text = std::to_string(user.GetUserLevel());
}

void ui_sub_top::OnClick_code_btn_admin() {
    UIManager::Instance->OpenUI("ui_popup_admin");
}

void ui_sub_top::OnClick_code_btn_notice() {
    const std::string notice = AnalyticsManager::GetRemoteConfig_String("notice");
    // Only a configured notice passes through the tag formatting; the fallback is a plain
    // localized text.
    const std::string text = notice.empty() ? Locale::Get("ui.notice.empty") : VLUtility::FormatCustomTags(notice);
    UIManager::Instance->OpenConfirmPopup_Ok(Locale::Get("ui.notice.title"), text);
}

void ui_sub_top::OnClick_code_btn_setting() {
    UIManager::Instance->OpenUI("ui_setting_popup");
}

} // namespace velmora
