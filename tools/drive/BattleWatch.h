#pragma once

#include "drive/ScreenWatch.h"
#include "game/data/Enums.h"

namespace velmora {

class Battle;

/// What one battle of the tower or a dungeon was like, as its player saw it.
struct BattleStats {
    StageType stageType = StageType::none;
    int number = 0;
    bool won = false;
    /// Battle time, from the first frame to the result.
    float seconds = 0;
    /// Battle time until the first choice of cards showed; none if it never did.
    std::optional<float> firstCardSeconds;
    int peakFoesOnScreen = 0;
    /// The least that the squad had left of its health, as a share of its whole.
    float lowestHealth = 1;
    ScreenSeen seen;
};

/// Looks on at every battle that the game plays, frame by frame, and keeps a note of each once its result shows.
class BattleWatch {
public:
    explicit BattleWatch(Driver& game, ScreenWatch::Options screen = {});
    ~BattleWatch();
    BattleWatch(const BattleWatch&) = delete;
    BattleWatch& operator=(const BattleWatch&) = delete;

    /// The battles that have ended since the last call, oldest first.
    std::vector<BattleStats> TakeEnded();

private:
    void OnFrame();
    void Follow(const Battle& battle);

    Driver& game_;
    ListenerId listener_;
    std::weak_ptr<const Battle> watched_;
    std::optional<BattleStats> current_;
    ScreenWatch screen_;
    std::vector<BattleStats> ended_;
};

} // namespace velmora
