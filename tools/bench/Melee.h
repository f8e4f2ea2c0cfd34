#pragma once

#include "drive/Driver.h"
#include "game/battle/BattleFwd.h"

namespace velmora {

/// Named figures, each with its value from every round, in the order of their first values.
using Figures = std::vector<std::pair<std::string, std::vector<double>>>;
void Record(Figures& figures, std::string name, double value);

/// A fight that never ends, in the real game: five heroes against so many monsters, none of whom dies,
/// with the stick held and slowly turning.
class Melee {
public:
    static constexpr float kStep = 1.f / 60;
    /// Long enough for the monsters to close in.
    static constexpr int kWarmUpSteps = 240;
    static constexpr int kTimedSteps = 360;

    /// The monsters are `roster`'s, in turn; by default a mix of the first floors'.
    Melee(Driver& game, int monsterCount, std::vector<std::string> roster = {});
    ~Melee();

    /// So many monsters of a stage's, each as often as its waves bring it, and spread out evenly.
    static std::vector<std::string> CrowdOf(std::string_view stageId, int monsterCount);

    /// Where the monsters start: evenly spread around the squad.
    static Vec3 StartOf(int monster, int monsterCount);

    /// The mean of one whole fixed step.
    double StepMilliseconds();
    /// The mean of one whole frame, drawn and read back. The means of its phases go to `phases`, named after the
    /// number of monsters.
    double FrameMilliseconds(Figures& phases);

private:
    void Sustain();

    Driver& game_;
    std::shared_ptr<Battle> battle_;
    size_t monsterCount_;
};

} // namespace velmora
