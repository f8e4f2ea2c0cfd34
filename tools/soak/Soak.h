#pragma once

#include "drive/Driver.h"

#include <random>

namespace velmora {

/// How much of each part to run. The defaults are the whole soak; CI runs a seeded slice of it.
struct SoakPlan {
    uint64_t seed = 1;
    /// Random taps and drags, shared out over the seeds.
    int actions = 100000;
    int seeds = 8;
    /// How many stages to play; all of them when negative.
    int stages = -1;
    int kills = 200;
    /// Damaged files and replies of each kind.
    int mutations = 1000;
    int storeMutations = 100;
    double battleHours = 2;
};

using Rng = std::mt19937_64;

/// A whole number from `low` to `high`, both included.
int Between(Rng& rng, int low, int high);
float Between(Rng& rng, float low, float high);

/// The parts of the soak. Each throws, with the reason, at the first fault, and otherwise returns what it did.
std::string PlayRandomInput(const SoakPlan& plan);
std::string PlayEveryStage(const SoakPlan& plan);
std::string KillAtRandom(const SoakPlan& plan);
std::string FillTheDisk(const SoakPlan& plan);
std::string DamageFiles(const SoakPlan& plan);
std::string DamageStore(const SoakPlan& plan);
std::string BattleAtLength(const SoakPlan& plan);

/// A tap or a drag, at random; returns it, described.
std::string ActAtRandom(Driver& game, Rng& rng);
/// Taps and closes whatever leads back toward the lobby, playing out a battle if need be. Throws when the lobby
/// cannot be reached: a state that no input can leave.
void ReturnToLobby(Driver& game);
/// Whether the lobby is the only thing open.
bool IsAtLobby();

} // namespace velmora
