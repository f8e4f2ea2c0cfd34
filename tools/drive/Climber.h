#pragma once

#include "drive/BattleWatch.h"
#include "drive/PlainPlayer.h"

namespace velmora {

/// One battle of a climb, with the team that fought it.
struct ClimbedBattle {
    BattleStats battle;
    /// The mean level and star of the team's heroes.
    float teamLevel = 0;
    float teamStars = 0;
    /// Hours that the player was away before it, for energy or after a defeat.
    float hoursAway = 0;
};

/// A plain player on a new account, who climbs the tower: follows the tutorials, claims the clear rewards and the
/// patrol, levels the team evenly with what it has, stars heroes up and lets them put on the best equipment, plays
/// each dungeon once it is open, and after a defeat comes back hours later, grows and tries again.
class Climber {
public:
    struct Options {
        /// A player who does not steer leaves the squad where it stands in every battle.
        bool steers = true;
        int lastFloor = 32;
        /// Defeats on one floor after which the player gives up.
        int triesPerFloor = 4;
        /// Told of each battle as soon as its result shows.
        std::function<void(const ClimbedBattle&)> onBattle;
        /// Where the worst frame of each boss is drawn.
        ScreenWatch::Options screen{};
    };

    Climber(Driver& game, Options options);

    /// Plays from the title until the last floor is won or one floor has been lost too often.
    std::vector<ClimbedBattle> Climb();

private:
    /// Plays on, through battles, results and tutorials, until the lobby shows and nothing is pending.
    void Settle();
    bool IsIdleInLobby() const;
    /// Closes a window that is left over, if it is one of those that the climb opens.
    bool CloseLeftOver();
    void NoteEndedBattles();

    void ShowTab(const std::string& tab);
    void ClaimClearRewards();
    void CollectPatrol();
    void Grow();
    /// Opens a hero of the team. Given its level, it buys the next one if it can; otherwise it puts on the best
    /// equipment and buys every star that it can.
    bool GrowSeat(int seat, std::optional<int> fromLevel);
    void PlayDungeon();
    void WaitForEnergy();
    void StartFloor();
    void StayAway(float hours);
    void DismissReward();

    Driver& game_;
    Options options_;
    PlainPlayer player_;
    BattleWatch watch_;
    std::vector<ClimbedBattle> battles_;
    float hoursAway_ = 0;
    /// Floors won since the last defeat in a dungeon; a player tries it again after two.
    int floorsSinceDungeonLoss_ = 2;
};

} // namespace velmora
