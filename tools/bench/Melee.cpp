/*
 * Stages a battle whose size stays the same, so that its cost can be averaged over many steps. The
 * constructor starts a stage, adds the monsters and lets them close in; StepMilliseconds and
 * FrameMilliseconds then time that same battle, and the destructor unloads it. Before each step or
 * frame Sustain restores everybody's health and turns the stick, and it fails if the number of
 * units has changed.
 */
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
#include "game/data/TableIndexes.h"
#include "game/data/UnitTables.h"
#include "game/services/VelmoraManager.h"

namespace velmora {
namespace {

constexpr const char* kHeroes[] = {"048_lucrecia", "013_nepe", "022_neel", "005_cecilia", "046_salem"};
// Dealt out in turn, and two kinds stand here twice: of 100 monsters, 25 are dustBunny and 25 pea.
constexpr const char* kMonsters[] = {"dustBunny", "pea", "sauceSlime",  "windupMouse",
                                     "dustBunny", "pea", "sprayBottle", "moth"};
// Degrees for each unit of the battle's playTime.
constexpr float kStickTurnSpeed = 60;
/// Monsters that call in more, which would grow the crowd while it is measured.
constexpr std::string_view kSummoners[] = {"laundryBasket"};

bool JoinsTheCrowd(const std::string& id) {
    // Pots and chests are objects, not units.
    return DM::Instance->unitData.GetData(id)->unitType == UnitType::enemy &&
           std::ranges::find(kSummoners, id) == std::end(kSummoners);
}

} // namespace

void Record(Figures& figures, std::string name, double value) {
    auto figure = std::ranges::find(figures, name, &Figures::value_type::first);
    if (figure == figures.end())
        figure = figures.insert(figure, {std::move(name), {}});
    // Inserting can move the vector's elements, so the iterator that insert returned is used here,
    // for a new name and a known one alike.
    figure->second.push_back(value);
}

Melee::Melee(Driver& game, int monsterCount, std::vector<std::string> roster)
    : game_(game), monsterCount_(monsterCount) {
    if (roster.empty())
        roster.assign(std::begin(kMonsters), std::end(kMonsters));
    // Levels that high leave nobody within one step's harm of dying.
    UnitRecords heroes;
    for (const char* id : kHeroes)
        heroes.push_back(std::make_shared<Packet_Unit>(id, 100, StarType::s0));
    BattleManager::Instance->MakeBattleWithScene(heroes, DM::Instance->stageData["stage_0005"],
                                                 [this](const auto& made) { battle_ = made; });
    // The battle arrives through the callback while frames run, and everything below needs it.
    if (!game.WaitUntil([this] { return battle_ != nullptr; }))
        Fail("The battle did not start");

    UnitManager& units = *battle_->unitManager;
    // Sustain accepts no count but monsterCount, so the stage's own waves must not add to the
    // crowd.
    units.waveLineContinueType = WaveLineContinueType::ForceStop;
    for (int i = 0; i < monsterCount; ++i) {
        BattleUnitInfo info;
        info.Init(std::make_shared<Packet_Unit>(roster[i % roster.size()], 1, StarType::s0), 0,
                  StartOf(i, monsterCount), 0);
        units.ReserveToCreateUnit(info, TeamType::enemy);
    }
    // The loop only reserves the units. They have to exist before the first Sustain, which already
    // insists on the full number.
    units.UpdateReservedOrder();
    // Sustain writes to the joystick at each step, so a battle that came without one is given one.
    if (!battle_->joystick)
        battle_->SetVirtualJoystick(SceneObject::Create("stick")->AddComponent<VirtualJoystick>());
    for (int step = 0; step < kWarmUpSteps; ++step) {
        Sustain();
        game.RunFrames();
    }
}

Melee::~Melee() {
    // Unloading ends in a callback, so frames run until it has come; a caller may start its next
    // Melee straight afterwards.
    bool hasLeft = false;
    BattleManager::Instance->UnloadBattleScene(*battle_, "", [&] { hasLeft = true; });
    game_.WaitUntil([&] { return hasLeft; });
}

std::vector<std::string> Melee::CrowdOf(std::string_view stageId, int monsterCount) {
    std::vector<std::pair<std::string, double>> shares;
    double total = 0;
    for (const StageWaveData* row : RequireEntry(DM::Instance->stageWaveData.waveDict, stageId, "StageWaveData"))
        if (JoinsTheCrowd(row->monsterSet)) {
            auto share = std::ranges::find(shares, row->monsterSet, &decltype(shares)::value_type::first);
            if (share == shares.end())
                share = shares.insert(share, {row->monsterSet, 0.});
            // A kind can have several rows, in one wave or many, and its share is the sum of their
            // spawn counts.
            share->second += row->spawnCount;
            total += row->spawnCount;
        }
    // Each monster goes to the kind furthest behind its share so far, so that every part of the crowd has the mix.
    std::vector<std::string> crowd;
    std::vector<double> behind(shares.size());
    for (int i = 0; i < monsterCount; ++i) {
        // With spawn counts 30 and 10 the kinds gain 0.75 and 0.25 a turn, and the chosen one pays
        // 1. The picks run first, first, second, first, after which both stand at 0 and the
        // pattern repeats. At the tie of 0.5 in the second turn max_element takes the earlier
        // kind.
        for (size_t kind = 0; kind < shares.size(); ++kind)
            behind[kind] += shares[kind].second / total;
        const auto chosen = std::ranges::max_element(behind) - behind.begin();
        behind[static_cast<size_t>(chosen)] -= 1;
        crowd.push_back(shares[static_cast<size_t>(chosen)].first);
    }
    return crowd;
}

// Each monster is turned by the golden angle from the one before, which keeps them from lining up
// in spokes. The ground within a radius grows with its square, so the root gives each about the
// same room: monster 0 stands at 3, monster 25 of 100 at 3 + 11 * 0.5 = 8.5, and all stay below
// 14.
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
    // Taken from the battle's playTime and not from a real clock, so the path does not depend on
    // the machine's speed: at 1.5 the stick has turned by 90 degrees.
    battle_->joystick->joystickDir = Euler(0, kStickTurnSpeed * battle_->battleStateManager->playTime, 0) * kForward;
}

double Melee::StepMilliseconds() {
    // A cut-scene stops the game from stepping the battle, which leaves that to us.
    VelmoraManager::Instance->isCutscene = true;
    double total = 0;
    for (int step = 0; step < kTimedSteps; ++step) {
        Sustain();
        // The watch covers the battle's update alone; Sustain runs before it and the rest of the
        // game's frame after it.
        const Stopwatch watch;
        BattleManager::Instance->Update(kStep, kStep);
        total += watch.Milliseconds();
        game_.RunFrames();
    }
    // Without this the battle would stand still in the frames that follow.
    VelmoraManager::Instance->isCutscene = false;
    return total / kTimedSteps;
}

double Melee::FrameMilliseconds(Figures& phases) {
    constexpr int kFrames = 60;
    // The first picture compiles the shaders and builds the meshes.
    Graphics::Screenshot();
    // Reset after the first picture, so that its one-time work stays out of the means.
    FrameTimes::Reset();
    const Stopwatch watch, allThreads(CLOCK_PROCESS_CPUTIME_ID), mainThread(CLOCK_THREAD_CPUTIME_ID);
    // In the order of the game's own loop, which shows a frame once the next has been simulated and gathered.
    for (int frame = 0; frame < kFrames; ++frame) {
        Sustain();
        game_.RunFrames();
        Graphics::Gather();
        // The first pass has no earlier picture to fetch, so the loop fetches 59 and the call
        // after it the sixtieth, before the clocks are read.
        if (frame > 0)
            Graphics::PaintedPicture();
        Graphics::Paint();
    }
    Graphics::PaintedPicture();
    const double total = watch.Milliseconds() / kFrames;
    const double mainThreadWork = mainThread.Milliseconds() / kFrames,
                 allThreadsWork = allThreads.Milliseconds() / kFrames;
    const auto mean = [](FrameTimes::Phase phase) { return FrameTimes::Milliseconds(phase) / kFrames; };
    // The time for painting includes that for the lists, which is subtracted to leave the
    // submission: 5 ms with 2 ms of lists gives 3.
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
        Record(phases, fmt::format("frame_{}_ms_{}", name, monsterCount_), value);
    // What is not the main thread's work is mostly the software rasteriser's, whose threads fill the pixels.
    Record(phases, fmt::format("frame_main_thread_cpu_ms_{}", monsterCount_), mainThreadWork);
    // Can exceed the frame's real time, since threads add up: four that are busy for 10 ms count
    // as 40.
    Record(phases, fmt::format("frame_all_threads_cpu_ms_{}", monsterCount_), allThreadsWork);
    return total;
}

} // namespace velmora
