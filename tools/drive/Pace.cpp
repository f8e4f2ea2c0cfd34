/*
 * Plays each seed's climb in a forked child, which writes every battle as one line of numbers to a
 * notes file. The parent runs a few children at a time, waits for all of them, reads the notes
 * back into rows in the order of the seeds and prints its tables from those rows. Apart from the
 * pictures of bosses, notes and exit status are all that a child hands back, so WriteRow and
 * ReadRow must agree field by field. A failed climb makes the result non-zero, but the battles it
 * had noted still count.
 */
#include "drive/Pace.h"

#include "drive/Climber.h"
#include "support/TempFolder.h"

#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

/// A battle of one seed's climb, as a line of its notes.
struct Row {
    // Not in the notes themselves; the name of the notes file tells it.
    uint64_t seed = 0;
    ClimbedBattle fought;

    bool IsFloor() const { return fought.battle.stageType == StageType::tower; }
    std::string Stage() const { return fmt::format("{}{}", IsFloor() ? "F" : "D", fought.battle.number); }
};

/// Every member of the counts, in the order of the notes.
template <class Counts, class Visit> void ForEachCount(Counts& seen, Visit&& visit) {
    // Counts is deduced as const for writing and as plain for reading, so one list gives both
    // sides the same order. The pointers in the braces must share one type, which is why the last
    // two members are visited on their own.
    for (auto* count :
         {&seen.frames, &seen.bossFrames, &seen.bossHiddenFrames, &seen.entranceFrames, &seen.entranceHiddenFrames,
          &seen.warningFrames, &seen.warningHiddenFrames, &seen.heroOffFrames, &seen.numberCutFrames})
        visit(*count);
    visit(seen.numberCoverPeak);
    visit(seen.worstHidden);
}

void WriteSeen(std::ostream& out, const ScreenSeen& seen) {
    const auto write = [&](auto count) { out << ' ' << count; };
    ForEachCount(seen.all, write);
    out << ' ' << seen.bosses.size();
    for (const SeenBoss& boss : seen.bosses) {
        // Written bare and read back up to the next white space, so a name has to be a single
        // word.
        out << ' ' << boss.name;
        ForEachCount(boss.seen, write);
    }
}

bool ReadSeen(std::istream& in, ScreenSeen& seen) {
    const auto read = [&](auto& count) { in >> count; };
    ForEachCount(seen.all, read);
    size_t bosses = 0;
    in >> bosses;
    // When the number could not be read, the list is emptied rather than sized by whatever the
    // failed read left behind.
    seen.bosses.resize(in ? bosses : 0);
    for (SeenBoss& boss : seen.bosses) {
        in >> boss.name;
        ForEachCount(boss.seen, read);
    }
    // A stream that has failed stays failed, so this one test covers all the reads above.
    return static_cast<bool>(in);
}

void WriteRow(std::ostream& out, const ClimbedBattle& fought) {
    const BattleStats& battle = fought.battle;
    // A battle without a first card writes -1, which ReadRow turns back into no value. The order
    // here is the order in which ReadRow reads.
    out << ToInt(battle.stageType) << ' ' << battle.number << ' ' << battle.won << ' ' << battle.seconds << ' '
        << battle.firstCardSeconds.value_or(-1) << ' ' << battle.peakFoesOnScreen << ' ' << battle.lowestHealth << ' '
        << fought.teamLevel << ' ' << fought.teamStars << ' ' << fought.hoursAway;
    WriteSeen(out, battle.seen);
    // The flush puts each battle into the file at once, so a climb that dies later still leaves
    // the ones before it.
    out << std::endl;
}

std::optional<Row> ReadRow(std::istream& in, uint64_t seed) {
    Row row{.seed = seed};
    BattleStats& battle = row.fought.battle;
    int stageType = 0;
    float firstCard = 0;
    // Gives nothing at the end of the file and also for a line that was cut short, which ends the
    // reading loop in ClimbAll.
    if (!(in >> stageType >> battle.number >> battle.won >> battle.seconds >> firstCard >> battle.peakFoesOnScreen >>
          battle.lowestHealth >> row.fought.teamLevel >> row.fought.teamStars >> row.fought.hoursAway) ||
        !ReadSeen(in, battle.seen))
        return std::nullopt;
    battle.stageType = static_cast<StageType>(stageType);
    if (firstCard >= 0)
        battle.firstCardSeconds = firstCard;
    return row;
}

/// In a process of its own, which ends with it.
[[noreturn]] void ClimbOneSeed(const PaceOptions& options, uint64_t seed, const std::filesystem::path& notes) {
    // Linux kills the child when its parent ends, so a run that is broken off leaves no climbs
    // behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = EXIT_SUCCESS;
    // An error in the game's log fails the seed but does not stop its climb. The sink may refer to
    // `status` because this function never returns.
    Log::AddSink([&](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Error) {
            fmt::print(stderr, "seed {}: the game logged an error: {}\n", seed, message);
            status = EXIT_FAILURE;
        }
    });
    try {
        // A folder for each seed gives it a new account and keeps the processes out of each
        // other's data. It belongs to this block so that it is destroyed before _Exit, which runs
        // no destructors.
        const TempFolder folder;
        DriverOptions driver = options.driver;
        driver.seed = seed;
        driver.dataFolder = folder.Path();
        // Pictures need drawing, so asking for them turns it on; it is never turned off here.
        driver.canDraw |= !options.worstShots.empty();
        std::ofstream out(notes);
        Driver game(driver);
        Climber(game, {.steers = options.steers,
                       .lastFloor = options.lastFloor,
                       .triesPerFloor = options.triesPerFloor,
                       .onBattle = [&](const ClimbedBattle& fought) { WriteRow(out, fought); },
                       .screen = {.worstShots = options.worstShots, .tag = std::to_string(seed)}})
            .Climb();
    } catch (const std::exception& error) {
        fmt::print(stderr, "seed {}: {}\n", seed, error.what());
        status = EXIT_FAILURE;
    }
    // _Exit does not flush the C streams, so what the child printed would be lost without this.
    std::fflush(stdout);
    std::_Exit(status);
}

/// Runs the seeds, a few at a time, and reads their notes. False when one failed.
bool ClimbAll(const PaceOptions& options, const TempFolder& folder, std::vector<Row>& rows) {
    std::map<pid_t, uint64_t> running;
    bool allWell = true;
    // Takes whichever child ends first. The status is 0 only for a normal exit with code 0, so a
    // child killed by a signal counts as failed too.
    const auto awaitOne = [&] {
        int status = 0;
        const pid_t done = wait(&status);
        allWell &= status == 0;
        running.erase(done);
    };
    for (const uint64_t seed : options.seeds) {
        // With 3 jobs and 4 seeds, the fourth starts when one of the first three has ended. Fewer
        // than 1 job counts as 1; with a limit of 0 this loop would go on waiting with no child
        // running.
        while (std::ssize(running) >= std::max(options.jobs, 1))
            awaitOne();
        // A fork copies unwritten output, and the child's own flush would print it a second time.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0)
            Fail("Could not start a climb");
        if (child == 0)
            ClimbOneSeed(options, seed, folder / std::to_string(seed));
        running[child] = seed;
    }
    while (!running.empty())
        awaitOne();
    // Follows the order of the seeds, not that in which they finished, so the tables come out the
    // same whatever the timing.
    for (const uint64_t seed : options.seeds) {
        std::ifstream in(folder / std::to_string(seed));
        while (const std::optional<Row> row = ReadRow(in, seed))
            rows.push_back(*row);
    }
    return allWell;
}

std::string Seconds(std::optional<float> seconds) {
    return seconds ? fmt::format("{:.0f}", *seconds) : "-";
}

void PrintBattles(const std::vector<Row>& rows) {
    fmt::print("{:>5} {:>5} {:>6} {:>5} {:>7} {:>7} {:>10} {:>5} {:>7} {:>7}\n", "seed", "stage", "level", "stars",
               "result", "minutes", "first card", "peak", "least %", "away h");
    for (const Row& row : rows) {
        const BattleStats& battle = row.fought.battle;
        // Seconds and shares are turned into minutes and percent: 90 seconds print as 1.5, and a
        // lowest health of 0.25 as 25.
        fmt::print("{:>5} {:>5} {:>6.1f} {:>5.1f} {:>7} {:>7.1f} {:>10} {:>5} {:>7.0f} {:>7.1f}\n", row.seed,
                   row.Stage(), row.fought.teamLevel, row.fought.teamStars, battle.won ? "win" : "loss",
                   battle.seconds / 60, Seconds(battle.firstCardSeconds), battle.peakFoesOnScreen,
                   battle.lowestHealth * 100, row.fought.hoursAway);
    }
}

/// Floor by floor over the seeds: how many won it and at which level, how long it took, and what it showed.
void PrintFloors(const std::vector<Row>& rows) {
    struct Floor {
        int tries = 0, wins = 0, peak = 0;
        // Sums over the battles; they become means only when printed.
        float winningLevel = 0, minutes = 0, firstCard = 0;
        int cards = 0;
    };
    std::map<int, Floor> floors;
    for (const Row& row : rows) {
        if (!row.IsFloor())
            continue;
        Floor& floor = floors[row.fought.battle.number];
        const BattleStats& battle = row.fought.battle;
        ++floor.tries;
        floor.minutes += battle.seconds / 60;
        floor.peak = std::max(floor.peak, battle.peakFoesOnScreen);
        // Cards have a count of their own, as a battle may end without one. First cards at 20 and
        // 40 seconds and a third try without any give a mean of 30, not 20.
        if (battle.firstCardSeconds) {
            floor.firstCard += *battle.firstCardSeconds;
            ++floor.cards;
        }
        if (battle.won) {
            ++floor.wins;
            floor.winningLevel += row.fought.teamLevel;
        }
    }
    fmt::print("\n{:>5} {:>5} {:>5} {:>13} {:>12} {:>15} {:>9}\n", "floor", "wins", "tries", "level at win",
               "mean minutes", "mean first card", "max peak");
    // A floor is in the map only because a battle was counted, so tries is at least 1. Wins and
    // cards can be 0 and then print as "-".
    for (const auto& [number, floor] : floors)
        fmt::print(
            "{:>5} {:>5} {:>5} {:>13} {:>12.1f} {:>15} {:>9}\n", number, floor.wins, floor.tries,
            floor.wins ? fmt::format("{:.1f}", floor.winningLevel / static_cast<float>(floor.wins)) : "-",
            floor.minutes / static_cast<float>(floor.tries),
            Seconds(floor.cards ? std::optional(floor.firstCard / static_cast<float>(floor.cards)) : std::nullopt),
            floor.peak);
}

/// Seed by seed: how high it got, where it first lost, and how long it waited for energy on the first floors.
void PrintSeeds(const PaceOptions& options, const std::vector<Row>& rows) {
    // The heading below says F8, one more than this, so the two have to change together.
    constexpr int kFirstFloors = 7;
    fmt::print("\n{:>5} {:>11} {:>11} {:>20}\n", "seed", "highest won", "first loss", "away h before F8");
    for (const uint64_t seed : options.seeds) {
        int highest = 0;
        std::optional<int> firstLoss;
        float away = 0;
        // Rows of a seed are in the order it fought, which makes the first loss found the
        // earliest. A highest floor of 0 means that none was won.
        for (const Row& row : rows) {
            if (row.seed != seed || !row.IsFloor())
                continue;
            const BattleStats& battle = row.fought.battle;
            if (battle.won)
                highest = std::max(highest, battle.number);
            else if (!firstLoss)
                firstLoss = battle.number;
            // Each try adds its hours, so a floor that was lost and tried again counts more than
            // once.
            if (battle.number <= kFirstFloors)
                away += row.fought.hoursAway;
        }
        fmt::print("{:>5} {:>11} {:>11} {:>20.1f}\n", seed, highest, firstLoss ? std::to_string(*firstLoss) : "-",
                   away);
    }
}

/// Each boss, stage by stage, over the seeds: how often it was hidden, and in its worst frame how much of it.
struct BossSeen {
    int fights = 0;
    SeenCounts seen;
    uint64_t firstSeed = 0, worstSeed = 0;
};

// The keys sort as text, so F10 comes before F2.
std::map<std::pair<std::string, std::string>, BossSeen> SeenBosses(const std::vector<Row>& rows) {
    std::map<std::pair<std::string, std::string>, BossSeen> bosses;
    for (const Row& row : rows)
        for (const SeenBoss& boss : row.fought.battle.seen.bosses) {
            BossSeen& total = bosses[{row.Stage(), boss.name}];
            if (total.fights++ == 0)
                total.firstSeed = row.seed;
            // Has to come before the sum below, which takes this fight into the total. Only a
            // strictly worse frame replaces the seed, so the earlier one wins a tie, and a boss
            // that was never hidden keeps 0.
            if (boss.seen.worstHidden > total.seen.worstHidden)
                total.worstSeed = row.seed;
            total.seen += boss.seen;
        }
    return bosses;
}

// 3 of 8 gives 37.50, and a whole of 0 gives 0.00 instead of a division by zero.
std::string Percent(int part, int whole) {
    return fmt::format("{:.2f}", whole > 0 ? 100.0 * part / whole : 0.0);
}

void PrintBosses(const std::map<std::pair<std::string, std::string>, BossSeen>& bosses) {
    fmt::print("\n{:>5} {:<24} {:>6} {:>6} {:>8} {:>15} {:>15} {:>9} {:>10}\n", "stage", "boss", "fights", "frames",
               "hidden %", "entrance hidden", "warning hidden", "worst px", "worst seed");
    for (const auto& [where, boss] : bosses) {
        const SeenCounts& seen = boss.seen;
        fmt::print("{:>5} {:<24} {:>6} {:>6} {:>8} {:>15} {:>15} {:>9.0f} {:>10}\n", where.first, where.second,
                   boss.fights, seen.bossFrames, Percent(seen.bossHiddenFrames, seen.bossFrames),
                   fmt::format("{}/{}", seen.entranceHiddenFrames, seen.entranceFrames),
                   fmt::format("{}/{}", seen.warningHiddenFrames, seen.warningFrames), seen.worstHidden,
                   seen.worstHidden > 0 ? std::to_string(boss.worstSeed) : "-");
    }
}

void PrintSeen(const std::vector<Row>& rows) {
    SeenCounts seen;
    // Adds up frames before any percentage is taken, so a long battle weighs more than a short
    // one. Hidden bosses are measured against the frames with a boss, the other shares against all
    // frames.
    for (const Row& row : rows)
        seen += row.fought.battle.seen.all;
    fmt::print("\nseen: frames {}, boss_frames {}, entrance_frames {}, entrance_hidden_frames {}, warning_frames {}, "
               "warning_hidden_frames {}, boss_hidden_pct {}, hero_off_pct {}, number_cut_pct {}, "
               "number_cover_peak_pct {:.2f}\n",
               seen.frames, seen.bossFrames, seen.entranceFrames, seen.entranceHiddenFrames, seen.warningFrames,
               seen.warningHiddenFrames, Percent(seen.bossHiddenFrames, seen.bossFrames),
               Percent(seen.heroOffFrames, seen.frames), Percent(seen.numberCutFrames, seen.frames),
               seen.numberCoverPeak * 100);
}

/// Keeps, of each boss's pictures, the one of its worst frame over the seeds; of a boss never hidden, the picture of
/// its nearest brush with the field's edge from the first seed that fought it.
void KeepWorstShots(const PaceOptions& options, const std::map<std::pair<std::string, std::string>, BossSeen>& bosses) {
    for (const auto& [where, boss] : bosses) {
        const std::string name = where.first + "-" + where.second;
        const uint64_t kept = boss.seen.worstHidden > 0 ? boss.worstSeed : boss.firstSeed;
        for (const uint64_t seed : options.seeds) {
            // The picture's name ends in the seed, which the climb got as its tag. If seed 2 is
            // kept, F5-name-2.png becomes F5-name.png and the other seeds' pictures go.
            const std::filesystem::path shot = options.worstShots / fmt::format("{}-{}.png", name, seed);
            // A seed that never met this boss has no picture, so a failed rename or removal is let
            // pass.
            std::error_code ignored;
            if (seed == kept)
                std::filesystem::rename(shot, options.worstShots / (name + ".png"), ignored);
            else
                std::filesystem::remove(shot, ignored);
        }
    }
}

} // namespace

int RunPace(const PaceOptions& options) {
    const TempFolder folder;
    std::vector<Row> rows;
    const bool allWell = ClimbAll(options, folder, rows);
    fmt::print("{} over seeds {}, up to floor {}\n\n", options.steers ? "A plain player" : "A player who stands still",
               Join(", ", options.seeds), options.lastFloor);
    PrintBattles(rows);
    PrintFloors(rows);
    PrintSeeds(options, rows);
    const auto bosses = SeenBosses(rows);
    PrintBosses(bosses);
    if (!options.worstShots.empty())
        KeepWorstShots(options, bosses);
    PrintSeen(rows);
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace velmora
