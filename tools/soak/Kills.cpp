#include "drive/ScreenReader.h"
#include "engine/platform/StoredSettings.h"
#include "game/data/Locale.h"
#include "game/record/UserData.h"
#include "soak/Lives.h"
#include "soak/Soak.h"
#include "support/TempFolder.h"

#include <csignal>
#include <sys/resource.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

/// What the lives of one data folder have saved, as the last of them confirmed it.
struct SavedGold {
    /// Stored for certain, and being stored just now: a kill in between may leave either.
    double confirmed = 0;
    double pending = 0;
    bool anySaved = false;
    int64_t startMilliseconds = 0;
    int checks = 0;
    int killedInSave = 0;
};

/// A whole record loaded, holding what had been saved before, and nothing was set aside as damaged.
void CheckWholeRecord(const fs::path& folder, const SavedGold& saved) {
    if (StoredSettings::Has(UserData::UnreadableRecordKey(UserData::MyUserData->user.userSid)))
        Fail("the record could not be read after a kill");
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        if (file.path().filename().string().find("damaged") != std::string::npos)
            Fail("the store was set aside as damaged: {}", file.path().filename().string());
    const double gold = UserData::MyUserData->user.gold;
    if (saved.anySaved && (gold < saved.confirmed || gold > saved.pending))
        Fail("the record holds {} gold, but {} had been saved", gold, saved.confirmed);
}

void SaveGold(SavedGold& saved, double gold) {
    saved.pending = gold;
    UserData::MyUserData->user.gold = gold;
    UserData::MyUserData->SaveUserData();
    saved.confirmed = gold;
    saved.anySaved = true;
}

/// Starts the game, checks what it loaded, and saves over and over, as the player's every step does, until killed.
void LiveUntilKilled(const fs::path& folder, SavedGold& saved, uint64_t seed, bool toTheEnd) {
    LoggedErrors errors;
    const auto start = std::chrono::steady_clock::now();
    Driver game({.dataFolder = folder, .tutorials = false});
    game.WaitForLobby();
    saved.startMilliseconds =
        std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start).count();
    CheckWholeRecord(folder, saved);
    errors.Check();
    ++saved.checks;
    Rng rng(seed);
    for (int save = 0; save < (toTheEnd ? 3 : 1 << 30); ++save) {
        SaveGold(saved, UserData::MyUserData->user.gold + 1);
        game.RunFrames(Between(rng, 0, 3));
        errors.Check();
    }
}

} // namespace

std::string KillAtRandom(const SoakPlan& plan) {
    const TempFolder folder;
    Shared<SavedGold> saved;
    Rng rng(plan.seed);
    Lives::Run([&] { LiveUntilKilled(folder.Path(), *saved, plan.seed, true); });
    int killed = 0;
    int duringStart = 0;
    for (int kill = 0; kill < plan.kills; ++kill) {
        // From the first instant of the start to well into the saving that follows the lobby.
        const int64_t longest = saved->startMilliseconds * 3 / 2 + 500;
        const milliseconds delay(Between(rng, 0, static_cast<int>(longest)));
        const uint64_t seed = rng();
        const int checksBefore = saved->checks;
        killed += Lives::RunAndKill([&] { LiveUntilKilled(folder.Path(), *saved, seed, false); }, delay);
        const bool wasSaving = saved->checks > checksBefore;
        saved->killedInSave += wasSaving && saved->pending != saved->confirmed;
        // Each kill is followed by a start that gets as far as loading the whole record.
        duringStart += !wasSaving;
        if (!wasSaving)
            Lives::Run([&] { LiveUntilKilled(folder.Path(), *saved, seed, true); });
    }
    Lives::Run([&] { LiveUntilKilled(folder.Path(), *saved, plan.seed, true); });
    return fmt::format("{} kills ({} in the middle of a save, {} during the start), {} starts that loaded the whole "
                       "record, {} gold saved",
                       killed, saved->killedInSave, duringStart, saved->checks, saved->confirmed);
}

std::string FillTheDisk(const SoakPlan&) {
    const TempFolder folder;
    Shared<SavedGold> saved;
    Shared<bool> told;
    Lives::Run([&] {
        LoggedErrors errors({"Progress was not saved"});
        Driver game({.dataFolder = folder.Path(), .tutorials = false});
        game.WaitForLobby();
        SaveGold(*saved, 4321);
        // No file may grow any more: the disk is full.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        saved->pending = 8765;
        UserData::MyUserData->user.gold = saved->pending;
        UserData::MyUserData->SaveUserData();
        *told = game.WaitUntil([] { return ScreenReader::Shows(Locale::Get("ui.toast.saveFailed")); }, 2);
        game.Wait(5);
        errors.Check();
        if (errors.ExpectedCount() == 0)
            Fail("a save on a full disk did not fail");
    });
    if (!*told)
        Fail("the player was not told that progress was not saved");
    // Nothing could be written, so the next start must find the last save that succeeded, and can save again.
    const double kept = saved->pending = saved->confirmed;
    Lives::Run([&] { LiveUntilKilled(folder.Path(), *saved, 1, true); });
    return fmt::format("a save on a full disk told the player; the next start found the last save ({} gold) and "
                       "saved again",
                       kept);
}

} // namespace velmora
