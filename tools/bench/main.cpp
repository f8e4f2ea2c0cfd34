#include "bench/Melee.h"
#include "bench/Stopwatch.h"
#include "engine/core/Jobs.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "game/services/VelmoraManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWindowInfo.h"
#include "game/ui/ui_base.h"

#include <CLI/CLI.hpp>
#include <DetourCrowd.h>
#include <sys/resource.h>

namespace velmora {
namespace {

/// Each timed figure is taken this many times and the median printed: a machine shared with others slows down now
/// and then for a second or so, which would otherwise decide a figure.
constexpr int kRounds = 5;

void Print(const std::string& name, double value) {
    fmt::print("{} {:.3f}\n", name, value);
}

double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// The yardstick for a step: DetourCrowd alone, moving as many agents to one goal on the ground in use.
double CrowdMilliseconds(int agentCount) {
    dtCrowdAgentParams agent{};
    agent.radius = 0.55f;
    agent.height = 2;
    agent.maxAcceleration = 8;
    agent.maxSpeed = 2.3f;
    agent.collisionQueryRange = agent.radius * 12;
    agent.pathOptimizationRange = agent.radius * 30;
    agent.separationWeight = 2;
    agent.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;

    const Handle<NavMesh> ground = Scenes::FindComponent<NavMesh>();
    const NavMesh::Spot goal = ground->Nearest(kZero, 1, kAllAreas).value();
    dtCrowd crowd;
    if (!crowd.init(agentCount, agent.radius, ground->Detour()))
        Fail("The crowd could not be set up");
    for (int i = 0; i < agentCount; ++i) {
        const Vec3 start = Melee::StartOf(i, agentCount);
        crowd.requestMoveTarget(crowd.addAgent(&start.x, &agent), goal.polygon, &goal.position.x);
    }

    const auto run = [&](int steps) {
        const Stopwatch watch;
        for (int step = 0; step < steps; ++step)
            crowd.update(Melee::kStep, nullptr);
        return watch.Milliseconds() / steps;
    };
    run(Melee::kWarmUpSteps);
    return run(Melee::kTimedSteps);
}

/// The developer's panel and pickers, which the game that players run cannot open.
constexpr std::string_view kDeveloperWindows[] = {"ui_popup_admin", "ui_hero_select", "ui_hero_select_input",
                                                  "ui_admin_stage_select", "ui_admin_tutorial_select"};

/// Whether a player can meet a window over the lobby. Rows without a class have nothing to open, a unit's overlay
/// comes with its unit, and the login's windows would begin the start-up again.
bool OpensInTheLobby(const UIWindowInfo& row) {
    return Templates::IsRegistered(row.uiName) && row.uiType != UIType::Unit && !row.uiName.starts_with("ui_login") &&
           std::ranges::find(kDeveloperWindows, row.uiName) == std::end(kDeveloperWindows);
}

/// The slowest of the windows to open over the lobby: from the call until its first frame has laid it out and it
/// takes touches. Drawing is left out, since the lobby's battle behind it costs the same with or without a window.
double SlowestWindowMilliseconds(Driver& game) {
    // A blurred window draws the 3-D view once; the game on a screen has compiled its shaders long before.
    Graphics::Screenshot();
    double slowest = 0;
    for (const UIWindowInfo& row : MakeWindowTable() | std::views::filter(OpensInTheLobby)) {
        const Stopwatch watch;
        const Handle<ui_base> window = UIManager::Instance->OpenUI(row.uiName, true);
        game.RunFrames();
        slowest = std::max(slowest, watch.Milliseconds());
        if (window)
            UIManager::Instance->CloseUI(window);
        game.RunFrames(2);
    }
    return slowest;
}

/// The late floors' crowds, as many and as mixed as one of them brings at once.
constexpr int kLateFloorCrowd = 250;
constexpr std::string_view kLateFloor = "stage_0026";

/// The battle whose frames are measured: the first floors' mix of monsters, or with the late floors' crowd, theirs.
Melee MakeFrameMelee(Driver& game, int monsterCount) {
    VelmoraManager::settings.SetGraphicSettingMenu(GraphicSettingType::Medium);
    VelmoraManager::settings.RefreshGraphicSettings();
    return {game, monsterCount,
            monsterCount == kLateFloorCrowd ? Melee::CrowdOf(kLateFloor, monsterCount) : std::vector<std::string>()};
}

void MeasureFrames(Driver& game, int monsterCount) {
    Melee melee = MakeFrameMelee(game, monsterCount);
    std::vector<double> frames;
    Figures phases;
    for (int round = 0; round < kRounds; ++round)
        frames.push_back(melee.FrameMilliseconds(phases));
    Print(fmt::format("frame_ms_{}", monsterCount), Median(frames));
    for (const auto& [name, values] : phases)
        Print(name, Median(values));
}

void MeasureWholeGame() {
    const Stopwatch sinceStart;
    Driver game({.tutorials = false, .canDraw = true});
    game.WaitForLobby();
    Print("startup_ms", sinceStart.Milliseconds());
    Print("window_open_ms", SlowestWindowMilliseconds(game));

    MeasureFrames(game, 100);
    // The peak so far: the game with a hundred monsters, before the larger crowd below.
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    Print("rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
    MeasureFrames(game, kLateFloorCrowd);
}

/// A battle of the frame figures, seeded, so that two builds can be compared by eye.
void TakePicture(const std::filesystem::path& file, int monsterCount) {
    Driver game({.seed = 1, .tutorials = false, .canDraw = true});
    game.WaitForLobby();
    const Melee melee = MakeFrameMelee(game, monsterCount);
    Graphics::Screenshot()->SavePng(file);
}

void MeasureSteps() {
    // Seeded, so that each run fights the same battle and two builds can be compared.
    Driver game({.seed = 1, .tutorials = false});
    Jobs::SetSingleThreaded(Stopwatch::countsProcessorTime);
    game.WaitForLobby();
    // The rounds take turns, so that a slow spell of the machine falls on one round of each figure, not on all of
    // one figure's. The figures are printed in the order of their first rounds.
    Figures figures;
    for (int round = 0; round < kRounds; ++round)
        for (const int count : {100, 300, 1000}) {
            // The crowd walks on the melee's ground, which leaves with it.
            Melee melee(game, count);
            Record(figures, fmt::format("step_ms_{}", count), melee.StepMilliseconds());
            if (count > 100)
                Record(figures, fmt::format("crowd_ms_{}", count), CrowdMilliseconds(count));
        }
    for (const auto& [name, values] : figures)
        Print(name, Median(values));
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    bool stepsOnly = false;
    bool framesOnly = false;
    std::string picture;
    int pictureMonsters = 100;
    CLI::App command("Measures the game, and prints one \"name value\" line a figure.");
    command.add_flag("--steps", stepsOnly, "Only the battle's step and the crowd that it is compared with")
        ->excludes(command.add_flag("--frames", framesOnly, "Only the whole game, its frames and its windows"));
    command.add_flag("--cpu-time", velmora::Stopwatch::countsProcessorTime,
                     "Count processor time, with jobs on one thread; for a machine that is busy with other work");
    command.add_option("--picture", picture, "Only a picture of the battle whose frames are measured, as PNG");
    command.add_option("--picture-monsters", pictureMonsters, "How many monsters the picture shows")
        ->check(CLI::IsMember({100, velmora::kLateFloorCrowd}));
    CLI11_PARSE(command, argc, argv);

    try {
        if (!picture.empty())
            return velmora::TakePicture(picture, pictureMonsters), 0;
        if (!stepsOnly)
            velmora::MeasureWholeGame();
        if (!framesOnly)
            velmora::MeasureSteps();
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        return 1;
    }
}
