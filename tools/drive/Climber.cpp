/*
 * Plays the game through its own screens to climb the tower. Each round of Climb claims what is
 * free, grows the team, may play a dungeon, makes sure of the energy and starts the next floor.
 * Starting only opens the battle; Settle then plays it and whatever follows until the lobby is
 * calm, and collects the ended battles from the watch. Whether a floor was won is read from the
 * user's progress, and a defeat from the battles noted in that round. The steps in between expect
 * to begin in a calm lobby.
 */
#include "drive/Climber.h"

#include "drive/ScreenReader.h"
#include "engine/core/Time.h"
#include "engine/platform/System.h"
#include "game/data/GameConfigData.h"
#include "game/record/UserData.h"
#include "game/screens/battle/ui_battle_main.h"
#include "game/screens/hero/UIUnitDetailHeroBreak.h"
#include "game/screens/hero/UIUnitDetailStarBreak.h"
#include "game/screens/hero/ui_unit_detail_menu.h"
#include "game/screens/lobby/UIMainBattleBreak.h"
#include "game/screens/lobby/ui_main.h"
#include "game/screens/lobby/ui_stage_reward_popup.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/widgets/UpgradeButton3.h"
#include "game/utility/Format.h"

namespace velmora {
namespace {

constexpr int kFloorCost = 5;
constexpr float kHoursAwayAfterDefeat = 6;
/// Longer than any battle with its tutorials and results.
constexpr float kLongestSettleSeconds = 1800;
constexpr float kLobbyCalmSeconds = 1.5f;
const Vec2 kOutsidePopup{20, 20};
const std::string kSweepTicket = "ticket_sweep_field";

const Packet_User& User() {
    return UserData::MyUserData->user;
}

bool IsTutorialRunning() {
    return TutorialManager::Instance && TutorialManager::Instance->currentTutorialData;
}

// A control counts only if it is on screen and nothing lies over it.
bool IsVisible(const std::string& control) {
    const auto found = ScreenReader::FindControl(control);
    return found && found->obstacle.empty();
}

/// The windows that the climb opens, and the way out of each.
const std::map<std::string, std::string> kWayOut{
    {"ui_unit_detail_menu", "ui_unit_detail_menu/code_btn_back"},
    {"ui_battle_field", "ui_battle_field/code_btn_back"},
    {"ui_patrol_popup", "ui_patrol_popup/code_btn_close"},
    {"ui_match_result", "ui_match_result/code_btn_close"},
};

// An empty team gives 0 and no division. Levels 3, 4 and 5 give 4.
template <class Field> float TeamMean(Field field) {
    const std::vector<PacketUnitPtr> team = User().GetTeamUnits();
    float sum = 0;
    for (const PacketUnitPtr& hero : team)
        sum += static_cast<float>(field(*hero));
    return team.empty() ? 0 : sum / static_cast<float>(team.size());
}

} // namespace

// The members are built in the order of their declaration, so options_ is ready when watch_ reads
// its screen part.
Climber::Climber(Driver& game, Options options)
    : game_(game), options_(options), player_(game, options.steers), watch_(game, options_.screen) {}

std::vector<ClimbedBattle> Climber::Climb() {
    int defeatsHere = 0;
    // Counts over the whole climb and is not reset by a win. With 32 floors the limit is 128. A
    // round that throws and also brings no battle counts twice.
    int setbacks = 0;
    Settle();
    while (User().gameProgress.towerProgress < options_.lastFloor && defeatsHere < options_.triesPerFloor) {
        const int floor = User().gameProgress.towerProgress + 1;
        // Marks where this round's battles begin in the list.
        const size_t before = battles_.size();
        try {
            ClaimClearRewards();
            CollectPatrol();
            Grow();
            PlayDungeon();
            WaitForEnergy();
            StartFloor();
        } catch (const std::exception&) {
            // A tutorial that has just begun takes the screen: follow it, and start over.
            if (++setbacks > 4 * options_.lastFloor)
                throw;
        }
        // Needed after a started floor, to fight it, and after an exception, to get through what
        // took the screen.
        Settle();
        if (battles_.size() == before && ++setbacks > 4 * options_.lastFloor)
            Fail("the climb has stopped fighting at floor {}", floor);
        // The floor was one above the progress, so reaching it means a win.
        if (User().gameProgress.towerProgress >= floor) {
            defeatsHere = 0;
            ++floorsSinceDungeonLoss_;
            continue;
        }
        // Looks only at this round's battles and at this floor, so a lost dungeon does not use up
        // one of the tries.
        const bool lost = std::any_of(battles_.begin() + static_cast<std::ptrdiff_t>(before), battles_.end(),
                                      [&](const ClimbedBattle& fought) {
                                          return fought.battle.stageType == StageType::tower &&
                                                 fought.battle.number == floor && !fought.battle.won;
                                      });
        if (lost) {
            ++defeatsHere;
            StayAway(kHoursAwayAfterDefeat);
        }
    }
    return battles_;
}

void Climber::Settle() {
    // Unscaled time keeps running at its own pace when the game changes its time scale.
    const double end = Time::UnscaledNow() + kLongestSettleSeconds;
    // The lobby must stay idle for kLobbyCalmSeconds without a break. Each busy pass sets this
    // anew, so a window that opens a moment after the lobby shows is still dealt with.
    double calmSince = Time::UnscaledNow();
    // A request to quit also ends the wait, calm or not.
    while (!System::QuitRequested()) {
        if (Time::UnscaledNow() > end)
            Fail("the climb is stuck on {} at floor {}", ScreenReader::TopWindow(),
                 User().gameProgress.towerProgress + 1);
        // Comes before the return below, so that Climb finds the last battle in its list once this
        // is over.
        NoteEndedBattles();
        if (!IsIdleInLobby()) {
            calmSince = Time::UnscaledNow();
            // During a tutorial the player always acts, even if the window on top is one that
            // CloseLeftOver could shut. Otherwise the player acts only when there was nothing to
            // close.
            if (IsTutorialRunning() || !CloseLeftOver())
                player_.Act();
        } else if (Time::UnscaledNow() - calmSince >= kLobbyCalmSeconds) {
            return;
        } else {
            game_.Wait(0.25f);
        }
    }
}

bool Climber::IsIdleInLobby() const {
    return ScreenReader::TopWindow() == "ui_main" && !IsTutorialRunning() && !UIManager::Latest<ui_battle_main>();
}

// Returns false when the window on top is unknown or its way out is covered; Settle then leaves
// the move to the player.
bool Climber::CloseLeftOver() {
    const std::string top = ScreenReader::TopWindow();
    // These two are closed by a tap beside them and so have no entry in kWayOut.
    if (top == "ui_stage_reward_popup" || top == "ui_confirm_reward") {
        game_.Wait(1);
        game_.TapAt(kOutsidePopup);
        return true;
    }
    const auto way = kWayOut.find(top);
    if (way == kWayOut.end() || !IsVisible(way->second))
        return false;
    game_.Wait(top == "ui_match_result" ? 2 : 0.5f);
    game_.Tap(way->second);
    return true;
}

// The team is measured now, right after the battle, before Grow can change it.
void Climber::NoteEndedBattles() {
    for (const BattleStats& battle : watch_.TakeEnded()) {
        battles_.push_back({.battle = battle,
                            .teamLevel = TeamMean([](const Packet_Unit& hero) { return hero.level; }),
                            .teamStars = TeamMean([](const Packet_Unit& hero) { return ToInt(hero.starType); }),
                            .hoursAway = std::exchange(hoursAway_, 0.f)});
        if (options_.onBattle)
            options_.onBattle(battles_.back());
    }
}

void Climber::ShowTab(const std::string& tab) {
    game_.Tap("ui_main/" + tab);
    game_.Wait(1);
}

void Climber::DismissReward() {
    // Not every claim shows a reward window; after three seconds without one there is nothing to
    // close.
    if (game_.WaitUntil([] { return ScreenReader::IsOpen("ui_confirm_reward"); }, 3)) {
        game_.Wait(2);
        game_.TapAt(kOutsidePopup);
        game_.Wait(1);
    }
}

void Climber::ClaimClearRewards() {
    // The controls below belong to the battle tab. CollectPatrol, which runs next, relies on it as
    // well.
    ShowTab("code_btn_battle");
    const Handle<ui_main> lobby = UIManager::Latest<ui_main>();
    if (!lobby->battle->code_obj_red_dot_stagereward->IsActiveInHierarchy())
        return;
    game_.Tap("code_btn_stagereward");
    // The popup is looked up anew on every pass, since a claim may have closed it. The loop ends
    // when it is gone or its button can no longer be used.
    for (Handle<ui_stage_reward_popup> popup; (popup = UIManager::Latest<ui_stage_reward_popup>()) &&
                                              popup->code_upbtn_get_reward->isButtonInteractable &&
                                              popup->code_upbtn_get_reward->additionalCondition;) {
        game_.Tap("ui_stage_reward_popup/code_upbtn_get_reward");
        DismissReward();
    }
    if (ScreenReader::IsOpen("ui_stage_reward_popup"))
        game_.TapAt(kOutsidePopup);
    game_.Wait(1);
}

void Climber::CollectPatrol() {
    const Handle<ui_main> lobby = UIManager::Latest<ui_main>();
    // Without the red dot the popup is not opened at all.
    if (!lobby->battle->code_obj_red_dot_patrol->IsActiveInHierarchy())
        return;
    game_.Tap("code_btn_patrol");
    game_.Tap("ui_patrol_popup/code_upbtn_get_reward");
    DismissReward();
}

void Climber::Grow() {
    // Before the third floor is won the team is left as it is.
    if (User().gameProgress.towerProgress < 3)
        return;
    ShowTab("code_btn_hero");
    const int seats = static_cast<int>(User().GetTeamUnits().size());
    // The empty level asks GrowSeat for equipment and stars, which are dealt with for all seats
    // before any level is bought.
    for (int seat = 1; seat <= seats; ++seat)
        GrowSeat(seat, {});
    // Then levels, evenly: each pass takes the lowest heroes one level up.
    for (bool levelled = true; levelled;) {
        levelled = false;
        const std::vector<PacketUnitPtr> team = User().GetTeamUnits();
        // Levels 3, 3 and 5 become 4, 4, 5 in one pass and 5, 5, 5 in the next, as long as each
        // step can be paid.
        const int lowest = (*std::ranges::min_element(team, {}, &Packet_Unit::level))->level;
        for (int seat = 1; seat <= seats; ++seat)
            if (team.at(seat - 1)->level == lowest)
                levelled |= GrowSeat(seat, lowest);
    }
    ShowTab("code_btn_battle");
}

bool Climber::GrowSeat(int seat, std::optional<int> fromLevel) {
    game_.Tap(Format("seat#{0}/code_btn_icon", seat));
    game_.WaitFor("ui_unit_detail_menu");
    game_.Wait(0.5f);
    const Handle<ui_unit_detail_menu> menu = UIManager::Latest<ui_unit_detail_menu>();
    bool grew = false;
    if (fromLevel) {
        // Read before the tap, because the tap changes the level. The comparison makes sure that
        // the opened hero still stands where Grow saw it.
        grew = menu->userUnitData->level == *fromLevel && menu->hero->CanLevelUp();
        if (grew)
            game_.Tap("code_upbtn_level_up");
    } else {
        if (IsVisible("code_btn_auto_equip"))
            game_.Tap("code_btn_auto_equip");
        game_.Tap("code_btn_tab_star");
        // The button's state is read again after every star, so the loop ends when the next one
        // cannot be bought.
        while (menu->star->code_upbtn_star_up->isButtonInteractable && IsVisible("code_upbtn_star_up")) {
            game_.Tap("code_upbtn_star_up");
            game_.Wait(0.5f);
        }
    }
    // Back to the hero tab, where the next seat's icon can be tapped.
    game_.Tap("ui_unit_detail_menu/code_btn_back");
    game_.Wait(0.5f);
    return grew;
}

void Climber::PlayDungeon() {
    // The count starts at 2, so the first dungeon is played as soon as its button shows. A loss
    // sets it to 0, and two more floors must be won first.
    if (!IsVisible("code_btn_dungeon") || floorsSinceDungeonLoss_ < 2)
        return;
    game_.Tap("code_btn_dungeon");
    game_.WaitFor("ui_battle_field");
    game_.Wait(1);
    // Uses up the sweep tickets before a battle is tried, and stops early if the button goes away.
    while (User().GetInvenItemCount(kSweepTicket) > 0 && IsVisible("code_btn_sweep")) {
        game_.Tap("code_btn_sweep");
        DismissReward();
    }
    // With no battle to start, the window is closed again so that the climb goes on from the
    // lobby.
    if (!IsVisible("code_btn_go")) {
        game_.Tap("ui_battle_field/code_btn_back");
        return;
    }
    const int dungeon = User().gameProgress.fieldProgress;
    game_.Tap("code_btn_go");
    // Settle must not run before the battle is up: it would find ui_battle_field on top and press
    // its back button.
    game_.WaitUntil([] { return static_cast<bool>(UIManager::Latest<ui_battle_main>()); });
    Settle();
    // Progress that has not moved means that the dungeon was not won.
    if (User().gameProgress.fieldProgress == dungeon)
        floorsSinceDungeonLoss_ = 0;
    ShowTab("code_btn_battle");
}

void Climber::WaitForEnergy() {
    if (User().energy >= kFloorCost)
        return;
    const float minutesPerPoint = GameConfigData::Instance().energyAddMinutes;
    // With 2 energy 3 points are missing; at 10 minutes a point that is 30 minutes, or 0.5 hours.
    StayAway(static_cast<float>(kFloorCost - User().energy) * minutesPerPoint / 60);
}

void Climber::StayAway(float hours) {
    // Adds up, since a wait for energy can follow the one after a defeat; the next battle noted
    // takes the sum.
    hoursAway_ += hours;
    // The clock is moved in seconds: 6 hours are 21600.
    game_.SkipClock(hours * 3600);
    game_.Wait(2);
}

void Climber::StartFloor() {
    ShowTab("code_btn_battle");
    game_.Tap("code_upbtn_battle");
    // Returns as soon as the battle shows. Climb's next Settle plays it.
    game_.WaitUntil([] { return static_cast<bool>(UIManager::Latest<ui_battle_main>()); });
}

} // namespace velmora
