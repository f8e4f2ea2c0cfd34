/*
 * Carries out the developer panel's commands on the live user record. A button either edits the
 * record at once or opens an input window through one of the Ask helpers, whose callback does the
 * work when the developer confirms. Gains are handed over as reward lists through Give, while
 * other edits write to Record() directly. What was typed arrives as text and is parsed in the
 * callbacks, so each of them decides what a blank or unreadable entry means.
 */
#include "game/screens/developer/ui_popup_admin.h"

#include "engine/scene/Templates.h"
#include "game/data/DM.h"
#include "game/data/EquipmentTables.h"
#include "game/data/GameConfigData.h"
#include "game/data/GrowthTables.h"
#include "game/data/UnitTables.h"
#include "game/record/GameConfigOfflineUserData.h"
#include "game/record/UserData.h"
#include "game/screens/developer/ui_hero_select_input.h"
#include "game/screens/lobby/UIMainBattleBreak.h"
#include "game/screens/lobby/ui_main.h"
#include "game/ui/UIManager.h"
#include "game/ui/dialogs/ui_popup_input.h"
#include "game/ui/dialogs/ui_popup_input2.h"
#include "game/utility/DateTime.h"
#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"

namespace velmora {

ENGINE_COMPONENT(ui_popup_admin);

namespace {

constexpr const char* kInputTitle = "입력";
// Fills the text field of those hero pickers whose callback ignores the text.
constexpr const char* kNoInput = "사용 안함";
// The refusal in SetSeatLevels spells this limit out as 200, so change both together.
constexpr int kHighestLevel = 200;
constexpr int kUnlockedPrivateStar = 5;
// The refusal in GiveEquipment names this limit too.
constexpr int kHighestTier = 10;

using HeroIds = std::vector<std::string>;

// Looked up anew on each call, so a callback confirmed later edits the record that is current
// then, not the one from when its window opened.
Packet_User& Record() {
    return UserData::MyUserData->user;
}

void Save() {
    UserData::MyUserData->SaveUserData();
}

void Tell(const std::string& text) {
    UIManager::Instance->OpenConfirmPopup_Ok("", text);
}

void SaveAndTell(const std::string& text) {
    Save();
    Tell(text);
}

void Give(const RewardList& rewards) {
    UserData::MyUserData->GiveRewardWithUI(rewards);
}

/// A text that is no number shows `failure`, if there is one.
void AskNumber(const std::string& message, const char* preset, std::function<void(int)> onNumber,
               std::string failure = "") {
    const auto input = UIManager::Open<ui_popup_input>();
    input->SetPopupTexts(kInputTitle, message, preset);
    // Both values are captured by copy, because the callback runs after AskNumber has returned.
    input->SetConfirmAction([onNumber, failure](const std::string& text) {
        if (const std::optional<int> number = TryParse<int>(text))
            onNumber(*number);
        else if (!failure.empty())
            Tell(failure);
    });
}

// The first field starts out blank and only the second has a preset, so each callback must give a
// blank first text a meaning.
void AskTwo(const char* message, const char* secondPreset, ui_popup_input2::ConfirmAction onConfirm) {
    const auto input = UIManager::Open<ui_popup_input2>();
    input->SetPopupTexts(kInputTitle, message, "", secondPreset);
    input->SetConfirmAction(std::move(onConfirm));
}

void AskHeroes(const RowList<UnitData>& rows, const std::string& message, const char* preset,
               ui_hero_select_input::ConfirmAction onConfirm) {
    const auto picker = UIManager::Open<ui_hero_select_input>();
    // The added line says that choosing none applies to all, which the picker does by passing the
    // id of every hero shown. A callback therefore cannot tell an empty choice from a full one.
    picker->SetPopupTexts(kInputTitle, message + "\n미선택 시 전체 적용", preset);
    picker->ShowUnits(rows);
    picker->SetConfirmAction(std::move(onConfirm));
}

void AskAmount(ResourceType type, const std::string& noun, const char* preset) {
    const auto give = [type](int amount) {
        // Gems and energy travel in the integer field, the other resources in the floating one:
        // 10000 gems become i = 10000 and d = 0, while 10000 gold become i = 0 and d = 10000.
        const bool isWhole = type == ResourceType::gem || type == ResourceType::energy;
        Give({{.resourceType = type, .i = isWhole ? amount : 0, .d = isWhole ? 0. : amount}});
    };
    // The Korean object particle depends on the last sound of the noun: 젬 ends in a consonant and
    // takes 을, the other nouns passed here end in a vowel and take 를.
    const char* particle = type == ResourceType::gem ? "을" : "를";
    AskNumber(noun + " 수량을 입력하세요.", preset, give, noun + particle + " 추가하지 못했습니다.");
}

// The member pointer picks which progress counter is written, so one helper serves all three
// buttons. No failure text is passed on, so an entry that is no number changes nothing and shows
// nothing.
void AskProgress(int Packet_GameProgress::*counter, const char* preset) {
    AskNumber("진행도를 입력하세요.", preset, [counter](int progress) {
        Record().gameProgress.*counter = progress;
        Save();
        // The lobby shows progress of its own accord only if it is open, so it is refreshed after
        // the change when there is one.
        if (const auto lobby = UIManager::Latest<ui_main>())
            lobby->battle->Refresh();
        Tell(Format("진행도가 {0}로 변경되었습니다.", progress));
    });
}

// Rows that are no heroes, or are not open, stay in; ShowUnits filters them out.
RowList<UnitData> EveryUnitRow() {
    RowList<UnitData> rows;
    for (const UnitData& row : DM::Instance->unitData.dataList)
        rows.push_back(&row);
    return rows;
}

// Follows the order of the record and skips heroes whose id the unit table no longer holds. With
// recruitedOnly, those with a star type of none are left out as well.
RowList<UnitData> ListedHeroRows(bool recruitedOnly) {
    RowList<UnitData> rows;
    for (const PacketUnitPtr& hero : Record().userUnitData)
        if (const UnitData* row = DM::Instance->unitData.Find(hero->strId);
            row && (!recruitedOnly || hero->starType != StarType::none))
            rows.push_back(row);
    return rows;
}

// Taking the larger value means that nothing is lowered: a private star of 3 becomes 5, while one
// already above 5 stays. The top star depends on the hero's grade, so the hero needs a row in the
// unit table.
void UnlockEverything(Packet_Unit& hero) {
    hero.starType = std::max(hero.starType, DM::Instance->gradeBaseData.GetMaxStar(Require(hero.Data()).grade));
    hero.privateEquipStar = std::max(hero.privateEquipStar, kUnlockedPrivateStar);
}

/// Returns what to tell the developer.
const char* SetSeatLevels(const std::string& slotText, const std::string& levelText) {
    if (!UserData::MyUserData)
        return "유저 데이터가 없습니다.";
    // The whole team is the target unless the slot text is a number. Slot "" with level "50" sets
    // every team member to 50, slot "0" only the hero in the first seat.
    std::vector<PacketUnitPtr> targets = Record().GetTeamUnits();
    if (const std::optional<int> slot = TryParse<int>(slotText)) {
        // Slots count from 0. std::ssize is signed, so the comparison with an int needs no
        // conversion to unsigned.
        if (*slot < 0 || *slot >= std::ssize(Record().userTeam))
            return "유효한 슬롯 인덱스가 아닙니다.";
        const std::string& heroId = Record().userTeam[*slot].unitStrId;
        if (heroId.empty())
            return "해당 슬롯에 유닛이 없습니다.";
        targets = {Record().FindUnit(heroId)};
        if (!targets.front())
            return "유닛 데이터를 찾을 수 없습니다.";
    }
    if (targets.empty())
        return "변경할 유닛이 없습니다.";

    // All checks come before the first write, so a refused entry leaves every level as it was.
    // Both 0 and 201 are refused.
    const std::optional<int> level = TryParse<int>(levelText);
    if (!level)
        return "레벨 입력이 유효하지 않습니다.";
    if (*level < 1 || *level > kHighestLevel)
        return "레벨은 1~200 사이여야 합니다.";
    for (const PacketUnitPtr& hero : targets)
        hero->level = *level;
    Save();
    return "성공";
}

void GiveEquipment(const std::string& tierText, const std::string& countText) {
    // A count that is blank or no number falls back to 1, whereas the tier is stricter: blank
    // stands for every tier, and any other text that is no number is refused.
    const int count = TryParse<int>(countText).value_or(1);
    const std::optional<int> tier = TryParse<int>(tierText);
    if (count < 0)
        return Tell("파싱 실패, 개수는 양수로 입력해주세요.");
    if (!tier && !tierText.empty())
        return Tell("파싱 실패, 다시 입력해주세요");
    if (tier && (*tier < 1 || *tier > kHighestTier))
        return Tell("파싱 실패, 장비 티어는 1~10입니다.");

    RewardList pieces;
    // Tier "3" with count "2" gives two of each piece of tier 3; without a tier every row of the
    // table is taken.
    for (const EquipmentData* row : DM::Instance->equipmentData.equipments)
        if (!tier || row->tier == *tier)
            pieces.push_back({.resourceType = ResourceType::equipment, .s = row->strId, .i = count});
    Give(pieces);
}

void GiveItem(const std::string& key, const std::string& countText) {
    // A key made only of spaces counts as blank.
    if (StringExtensions::Trim(key).empty())
        return Tell(key + " 아이템 찾을 수 없습니다.");
    Give({{.resourceType = ResourceType::soulStone, .s = key, .i = TryParse<int>(countText).value_or(1)}});
    Tell(key + "를 " + countText + "개 추가했습니다.");
}

} // namespace

void ui_popup_admin::Init(const UIWindowInfo&) {
    // The tab handlers select by these names, so a renamed tab must be renamed there too.
    tabList.AddTab({"general", -1, code_btn_tab_general, code_img_on_tab_general->Object(), code_obj_general_group});
    tabList.AddTab({"status", -1, code_btn_tab_status, code_img_on_tab_status->Object(), code_obj_status_group});
    tabList.SelectTab("general");
}

void ui_popup_admin::OnUpdate() {
    // Rebuilt on each update, so a change made by any handler or window shows without a refresh
    // call.
    code_text_user_status->text = Record().ToString();
}

void ui_popup_admin::OnClick_code_btn_close() {
    Close();
}
void ui_popup_admin::OnClick_code_btn_tab_general() {
    tabList.SelectTab("general");
}
void ui_popup_admin::OnClick_code_btn_tab_status() {
    tabList.SelectTab("status");
}

void ui_popup_admin::OnClick_code_btn_add_unit() {
    AskHeroes(EveryUnitRow(), "추가할 유닛을 선택해주세요", kNoInput, [](const HeroIds& ids, const std::string&) {
        RewardList heroes;
        // One reward for each hero, handed over in a single list.
        for (const std::string& id : ids)
            heroes.push_back({.resourceType = ResourceType::unit, .s = id, .i = 1});
        Give(heroes);
        Save();
    });
}

void ui_popup_admin::OnClick_code_btn_delete_unit() {
    AskHeroes(ListedHeroRows(true), "제거 할 유닛을 선택하세요", kNoInput, [](const HeroIds& ids, const std::string&) {
        // The hero's entry stays in the record with its level; only the star type drops to none,
        // which is what ListedHeroRows treats as not recruited. Confirming without a choice does
        // this to every hero shown.
        for (const std::string& id : ids)
            if (const PacketUnitPtr hero = Record().FindUnit(id))
                hero->starType = StarType::none;
        SaveAndTell("완료");
    });
}

void ui_popup_admin::OnClick_code_btn_unlock_all_ability() {
    // Cards are won within a battle; what a record can unlock is the top star and the private weapon, whose
    // values count from that star on.
    AskHeroes(ListedHeroRows(true), "모든 어빌리티를 잠금 해제 할 유닛을 선택하세요.", kNoInput,
              [](const HeroIds& ids, const std::string&) {
                  for (const std::string& id : ids)
                      if (const PacketUnitPtr hero = Record().FindUnit(id))
                          UnlockEverything(*hero);
                  SaveAndTell("완료");
              });
}

void ui_popup_admin::OnClick_code_btn_add_soulStone() {
    // Offers heroes from the whole table, so stones can also be given for one not yet recruited.
    AskHeroes(EveryUnitRow(), "유닛 선택 후 영혼석 개수를 입력하세요", "10",
              [](const HeroIds& ids, const std::string& count) {
                  RewardList stones;
                  // The count applies to each hero: two heroes and "10" make two rewards of 10. A
                  // text that is no number counts as 1.
                  for (const std::string& id : ids)
                      stones.push_back({.resourceType = ResourceType::soulStone,
                                        .s = SoulStoneId(id),
                                        .i = TryParse<int>(count).value_or(1)});
                  Give(stones);
              });
}

void ui_popup_admin::OnClick_code_btn_level() {
    // Confirmed untouched, the slot is blank and the level 1, which sets the whole team back to
    // level 1.
    AskTwo("첫번째 칸에 바꾸고 싶은 슬롯을 입력하세요\n두번째 칸에 레벨을 입력하세요", "1",
           [](const std::string& slot, const std::string& level) {
               // Keeps an exception from passing out of the callback into the dialog; the details
               // go to the log and the developer sees a short notice.
               try {
                   Tell(SetSeatLevels(slot, level));
               } catch (const std::exception& error) {
                   Log::Error("OnClick_code_btn_level Error: {}", error.what());
                   Tell("오류");
               }
           });
}

void ui_popup_admin::OnClick_code_btn_add_gold() {
    AskAmount(ResourceType::gold, "골드", "100000000");
}
void ui_popup_admin::OnClick_code_btn_add_gem() {
    AskAmount(ResourceType::gem, "젬", "10000");
}
void ui_popup_admin::OnClick_code_btn_add_hero_exp() {
    AskAmount(ResourceType::heroExp, "유닛 경험치", "10000");
}
void ui_popup_admin::OnClick_code_btn_add_equip_exp() {
    AskAmount(ResourceType::equipExp, "장비 경험치", "10000");
}
void ui_popup_admin::OnClick_code_btn_add_energy() {
    AskAmount(ResourceType::energy, "에너지", "30");
}

// These five reach the stored record only with the next save.
void ui_popup_admin::OnClick_code_btn_remove_gold() {
    Record().gold = 0;
}
void ui_popup_admin::OnClick_code_btn_remove_gem() {
    Record().gem = 0;
}
void ui_popup_admin::OnClick_code_btn_remove_hero_exp() {
    Record().heroExp = 0;
}
void ui_popup_admin::OnClick_code_btn_remove_equip_exp() {
    Record().equipExp = 0;
}
void ui_popup_admin::OnClick_code_btn_remove_inven() {
    Record().itemList.clear();
}

void ui_popup_admin::OnClick_code_btn_add_equipment() {
    // GiveEquipment takes the two texts in the order of the fields, tier and then count. Confirmed
    // untouched, it gives one of every piece.
    AskTwo("첫 번째 칸에 받고 싶은 장비 티어를 입력하세요. 빈칸이면 모든 티어를 추가합니다.\n두 번째 칸에 받고 싶은 "
           "개수를 입력하세요.",
           "1", GiveEquipment);
}

void ui_popup_admin::OnClick_code_btn_add_inven() {
    AskTwo("첫번째 칸에 받고 싶은 아이템 키를 입력하세요. 두번째 칸에 수량을 입력하세요.", "10", GiveItem);
}

void ui_popup_admin::OnClick_code_btn_remove_energy() {
    Record().energy = 0;
    SaveAndTell("성공.");
}

void ui_popup_admin::OnClick_code_btn_add_maxEnergy() {
    const auto setLimit = [](int limit) {
        // Moves only the limit; the energy held now stays as it is.
        Record().maxEnergy = limit;
        Save();
    };
    AskNumber("에너지 수량을 입력하세요.", "30", setLimit, "에너지를 추가하지 못했습니다.");
}

void ui_popup_admin::OnClick_code_btn_change_energy_time() {
    // Places the last gain one full interval ago, less ten seconds, so the next falls due ten
    // seconds from now. With an interval of 5 minutes, the stored time lies 4 minutes 50 seconds
    // back.
    Record().lastGetEnergyTick =
        DateTime::UtcNow().AddMinutes(-GameConfigData::Instance().energyAddMinutes).AddSeconds(10).Ticks();
    SaveAndTell("성공.");
}

void ui_popup_admin::OnClick_code_btn_change_time() {
    AskNumber("되감을 분 수를 입력하세요", "60", [](int minutes) { UserData::MyUserData->RewindTime(minutes); });
}

void ui_popup_admin::OnClick_code_btn_set_tower_progress() {
    AskProgress(&Packet_GameProgress::towerProgress, "2");
}
void ui_popup_admin::OnClick_code_btn_set_field_progress() {
    AskProgress(&Packet_GameProgress::fieldProgress, "0");
}
void ui_popup_admin::OnClick_code_btn_set_clear_progress() {
    AskProgress(&Packet_GameProgress::towerClearRewardIndex, "0");
}
void ui_popup_admin::OnClick_code_btn_start_stage() {
    UIManager::Instance->OpenUI("ui_admin_stage_select");
}
void ui_popup_admin::OnClick_code_btn_set_tuto_progress() {
    UIManager::Instance->OpenUI("ui_admin_tutorial_select");
}

void ui_popup_admin::OnClick_code_btn_reset_progress() {
    // Tutorial progress is kept in here as well, so it is reset along with the tower and field
    // counters.
    Record().gameProgress = {};
    SaveAndTell("완료");
}

void ui_popup_admin::OnClick_code_btn_reset_account() {
    // The new record starts from the offline configuration's user data. Id and nickname must be
    // carried over before SetMyData, while Record() still refers to the old data.
    Packet_User fresh = GameConfigOfflineUserData::Load().userData;
    fresh.userSid = Record().userSid;
    fresh.nickname = Record().nickname;
    UserData::SetMyData(std::move(fresh));
    SaveAndTell("완료");
}

} // namespace velmora
