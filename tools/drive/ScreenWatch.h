#pragma once

#include "drive/Driver.h"
#include "engine/ui/Area.h"
#include "game/battle/BattleFwd.h"

namespace engine {
class Camera;
}

namespace velmora {

class Battle;
class BattleSkillNode_TargetArea;
class Unit;
class ui_battle_main;

namespace screen {

/// Where the player looks for a boss: between the bottom of the panel at the top, or of the level's bar without a
/// boss, where it rests once it has popped in, and the top of the heroes' icons.
Area Field(const ui_battle_main& hud);
/// Every mesh that a unit draws, its sign or crown included, each vertex where its bone has put it, on the camera's
/// screen. What a skill lays beside it is no part of it.
Area DrawnBox(const Unit& unit, const Camera& camera);
/// The warnings of a boss's own blows that show now.
std::vector<std::shared_ptr<const BattleSkillNode_TargetArea>> Warnings(const Battle& battle, const Unit& boss);
/// The skill that a boss enters with, rather than one that it fights with.
bool IsEntrance(const SkillPtr& skill);

} // namespace screen

/// What the screen showed over some frames of battle. A frame counts when the battle runs in it.
struct SeenCounts {
    int frames = 0;
    /// While a boss lives, from its first frame on screen or its entrance, and of those the frames in which one was
    /// hidden.
    int bossFrames = 0, bossHiddenFrames = 0;
    /// While a boss uses the skill that it enters with, the first time.
    int entranceFrames = 0, entranceHiddenFrames = 0;
    /// While one of a boss's warnings shows; hidden too when a warning's centre is out of view.
    int warningFrames = 0, warningHiddenFrames = 0;
    /// With a hero more than a quarter off the screen; with a number cut by its edge.
    int heroOffFrames = 0, numberCutFrames = 0;
    /// The most of the field that numbers covered in one frame, as a share of it.
    float numberCoverPeak = 0;
    /// The most of a boss that lay outside the field in one frame, in square pixels.
    float worstHidden = 0;

    SeenCounts& operator+=(const SeenCounts& more);
    /// Makes each count of frames at most 1, for a frame that was seen of several bosses.
    void CountOnce();
};

/// The same for one boss, by its id.
struct SeenBoss {
    std::string name;
    SeenCounts seen;
};

struct ScreenSeen {
    SeenCounts all;
    std::vector<SeenBoss> bosses;
};

/// Measures, in every frame of a battle, what the screen shows of it: each boss's drawn box, the centres of its
/// warnings, the heroes with their health bars, and the floating numbers, against the field between the bar at the top
/// and the heroes' icons at the bottom.
class ScreenWatch {
public:
    struct Options {
        /// Where each boss's worst frame so far is drawn, as STAGE-BOSS-TAG.png; none for no pictures.
        std::filesystem::path worstShots{};
        std::string tag{};
    };

    ScreenWatch(Driver& game, Options options) : game_(game), options_(std::move(options)) {}

    /// A frame of the battle; another battle starts afresh.
    void Look(const Battle& battle);
    /// What was seen since the last call.
    ScreenSeen Take();

private:
    /// A boss of this battle, as it came.
    struct Boss {
        Handle<const Unit> unit;
        /// Its place among the bosses seen.
        size_t seen;
        bool appeared = false;
        /// While the skill that it enters with runs, the first time.
        bool entering = false;
        bool entered = false;
    };

    Boss& Follow(const Unit& boss);
    /// Its counts in this frame; `inPanel` while the panel at the top shows a boss.
    SeenCounts LookAtBoss(const Battle& battle, const Unit& unit, const Camera& camera, const Area& field,
                          bool inPanel);
    /// Draws the frame when `worse` is more than that of the picture kept of the stage's boss.
    void Shoot(const Battle& battle, const std::string& boss, float worse);

    Driver& game_;
    Options options_;
    /// A handle, so that a new battle at the address of the last is seen as new.
    Handle<const Battle> battle_;
    float playTime_ = -1;
    std::vector<Boss> bosses_;
    ScreenSeen seen_;
    /// How bad the moment is in the picture kept of each stage's boss: its hidden area, or less than 0 by its margin.
    std::map<std::string, float> shot_;
};

} // namespace velmora
