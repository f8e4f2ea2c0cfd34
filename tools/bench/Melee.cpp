#include "bench/Melee.h"

#include "bench/Stopwatch.h"
#include "engine/core/FrameTimes.h"
#include "engine/render/Graphics.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleStateManager.h"
#include "game/battle/movement/VirtualJoystick.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitManager.h"
#include "game/data/DM.h"
#include "game/data/StageTables.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

constexpr const char* kHeroes[] = {"048_lucrecia", "013_nepe", "022_neel", "005_cecilia", "046_salem"};
constexpr const char* kMonsters[] = {"dustBunny", "pea", "sauceSlime",  "windupMouse",
                                     "dustBunny", "pea", "sprayBottle", "moth"};
constexpr float kStickTurnSpeed = 60;

} // namespace

void Record(Figures& figures, std::string name, double value) {
    auto figure = std::ranges::find(figures, name, &Figures::value_type::first);
    if (figure == figures.end())
        figure = figures.insert(figure, {std::move(name), {}});
    figure->second.push_back(value);
}

Melee::Melee(Driver& game, int monsterCount) : game_(game), monsterCount_(monsterCount) {
    // Levels that high leave nobody within one step's harm of dying.
    UnitRecords heroes;
    for (const char* id : kHeroes)
        heroes.push_back(std::make_shared<Packet_Unit>(id, 100, StarType::s0));
    BattleManager::Instance->MakeBattleWithScene(heroes, DM::Instance->stageData["stage_0005"],
                                                 [this](const auto& made) { battle_ = made; });
    if (!game.WaitUntil([this] { return battle_ != nullptr; }))
        Fail("The battle did not start");

    UnitManager& units = *battle_->unitManager;
    units.waveLineContinueType = WaveLineContinueType::ForceStop;
    for (int i = 0; i < monsterCount; ++i) {
        BattleUnitInfo info;
        info.Init(std::make_shared<Packet_Unit>(kMonsters[i % std::size(kMonsters)], 1, StarType::s0), 0,
                  StartOf(i, monsterCount), 0);
        units.ReserveToCreateUnit(info, TeamType::enemy);
    }
    units.UpdateReservedOrder();
    if (!battle_->joystick)
        battle_->SetVirtualJoystick(SceneObject::Create("stick")->AddComponent<VirtualJoystick>());
    for (int step = 0; step < kWarmUpSteps; ++step) {
        Sustain();
        game.RunFrames();
    }
}

Melee::~Melee() {
    bool hasLeft = false;
    BattleManager::Instance->UnloadBattleScene(*battle_, "", [&] { hasLeft = true; });
    game_.WaitUntil([&] { return hasLeft; });
}

Vec3 Melee::StartOf(int monster, int monsterCount) {
    constexpr float kGoldenAngle = 137.5f;
    const float reach = 3 + 11 * std::sqrt(static_cast<float>(monster) / static_cast<float>(monsterCount));
    return Euler(0, kGoldenAngle * static_cast<float>(monster), 0) * kForward * reach;
}

void Melee::Sustain() {
    const UnitManager& units = *battle_->unitManager;
    if (units.enemyUnitList.size() != monsterCount_ || units.allyUnitList.size() != std::size(kHeroes))
        Fail("Somebody has died, so the figures would be wrong");
    for (Unit* hero : units.allyUnitArray)
        hero->unitStatus->ResetHpToMax();
    for (Unit* monster : units.enemyUnitArray)
        monster->unitStatus->hp = 1e9f;
    battle_->joystick->joystickDir = Euler(0, kStickTurnSpeed * battle_->battleStateManager->playTime, 0) * kForward;
}

double Melee::StepMilliseconds() {
    // A cut-scene stops the game from stepping the battle, which leaves that to us.
    VelmoraManager::Instance->isCutscene = true;
    double total = 0;
    for (int step = 0; step < kTimedSteps; ++step) {
        Sustain();
        const Stopwatch watch;
        BattleManager::Instance->Update(kStep, kStep);
        total += watch.Milliseconds();
        game_.RunFrames();
    }
    VelmoraManager::Instance->isCutscene = false;
    return total / kTimedSteps;
}

double Melee::FrameMilliseconds(Figures& phases) {
    constexpr int kFrames = 60;
    // The first picture compiles the shaders and builds the meshes.
    Graphics::Screenshot();
    FrameTimes::Reset();
    const Stopwatch watch, allThreads(CLOCK_PROCESS_CPUTIME_ID), mainThread(CLOCK_THREAD_CPUTIME_ID);
    // In the order of the game's own loop, which shows a frame once the next has been simulated and gathered.
    for (int frame = 0; frame < kFrames; ++frame) {
        Sustain();
        game_.RunFrames();
        Graphics::Gather();
        if (frame > 0)
            Graphics::PaintedPicture();
        Graphics::Paint();
    }
    Graphics::PaintedPicture();
    const double total = watch.Milliseconds() / kFrames;
    const double mainThreadWork = mainThread.Milliseconds() / kFrames,
                 allThreadsWork = allThreads.Milliseconds() / kFrames;
    const auto mean = [](FrameTimes::Phase phase) { return FrameTimes::Milliseconds(phase) / kFrames; };
    const std::pair<std::string_view, double> means[] = {
        {"simulation", mean(FrameTimes::Simulation)},
        {"animation", mean(FrameTimes::Animation)},
        {"layout", mean(FrameTimes::Layout)},
        {"lists", mean(FrameTimes::Lists)},
        {"submission", mean(FrameTimes::Painting) - mean(FrameTimes::Lists)},
        {"rasterisation", mean(FrameTimes::Rasterisation)},
        {"readback", mean(FrameTimes::Readback)},
    };
    for (const auto& [name, value] : means)
        Record(phases, fmt::format("frame_{}_ms_100", name), value);
    // What is not the main thread's work is mostly the software rasteriser's, whose threads fill the pixels.
    Record(phases, "frame_main_thread_cpu_ms_100", mainThreadWork);
    Record(phases, "frame_all_threads_cpu_ms_100", allThreadsWork);
    return total;
}

} // namespace velmora
