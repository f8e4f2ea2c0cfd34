/*
 * Turns the command line into one SoakPlan and runs the soak parts against it, one after another
 * in a single process. main fills the plan and the list of wanted names, then hands both to Soak,
 * which walks the table of parts. A part reports a fault by throwing, so one failure becomes a
 * line of output and the next part still starts. The exit code is what carries the overall result
 * to a calling script.
 */
#include "engine/core/Log.h"
#include "soak/Soak.h"

#include <CLI/CLI.hpp>
#include <chrono>

namespace velmora {
namespace {

struct Part {
    const char* name;
    std::string (*run)(const SoakPlan&);
};

// Parts run in this order, whatever order they are asked for in. The names double as the values
// that --part matches, exactly and with case.
constexpr Part kParts[] = {
    {"random input", PlayRandomInput}, {"every stage", PlayEveryStage}, {"kills", KillAtRandom},
    {"full disk", FillTheDisk},        {"damaged files", DamageFiles},  {"damaged stores", DamageStore},
    {"long battle", BattleAtLength},
};

/// Runs the parts chosen (all when none is), even after one has failed, and tells what each did.
int Soak(const SoakPlan& plan, const std::vector<std::string>& chosen) {
    int failed = 0;
    int ran = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [name, run] : kParts) {
        // `chosen` holds std::string, so this compares text, not pointers.
        if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end())
            continue;
        ++ran;
        const auto partStart = std::chrono::steady_clock::now();
        std::string outcome;
        try {
            outcome = run(plan);
        } catch (const std::exception& error) {
            // Only what derives from std::exception is caught here; anything else thrown would end
            // the run.
            outcome = fmt::format("FAILED: {}", error.what());
            ++failed;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - partStart;
        fmt::print("{}: {} [{:.0f} s]\n", name, outcome, took.count());
        // Pushes each result out at once, so it is still there if a later part brings the process
        // down.
        std::fflush(stdout);
    }
    const std::chrono::duration<double, std::ratio<60>> took = std::chrono::steady_clock::now() - start;
    // With seven parts run and two failed, this prints "5 of 7 parts passed" and the exit code is
    // EXIT_FAILURE.
    fmt::print("soak: {} of {} parts passed, seed {}, {:.1f} minutes\n", ran - failed, ran, plan.seed, took.count());
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

} // namespace velmora

int main(int argc, char** argv) {
    velmora::SoakPlan plan;
    CLI::App parser{"Plays Velmora at length with random input, kills and damaged files, and tells what broke."};
    parser.add_option("--seed", plan.seed, "The first seed; a run repeats but for the moments of the kills")
        ->capture_default_str();
    parser.add_option("--actions", plan.actions, "Random taps and drags in all")->capture_default_str();
    parser.add_option("--seeds", plan.seeds, "Over how many seeds they are shared")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    parser.add_option("--stages", plan.stages, "How many stages to play; all when negative")->capture_default_str();
    parser.add_option("--kills", plan.kills)->capture_default_str();
    parser.add_option("--mutations", plan.mutations, "Damaged inputs of each kind")->capture_default_str();
    parser.add_option("--store-mutations", plan.storeMutations, "Damaged settings stores, each a start")
        ->capture_default_str();
    parser.add_option("--battle-hours", plan.battleHours, "Game time in the lobby's battle")->capture_default_str();
    std::vector<std::string> parts;
    parser.add_option("--part", parts, "Runs only these parts, by name: \"random input\", \"kills\"…");
    // Returns from main on --help or a bad option, before any part runs.
    CLI11_PARSE(parser, argc, argv);
    // The damaged files make the game log a great deal that is no fault; the parts judge what it logs.
    velmora::Log::SetPrintedLevel(velmora::LogLevel::Exception);
    return velmora::Soak(plan, parts);
}
