#include "soak/Lives.h"
#include "soak/Soak.h"
#include "support/TempFolder.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime has it; the compiler here ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
// The allocator's own books, where the program has that allocator.
extern "C" int mallctl(const char* name, void* old, size_t* oldSize, void* value, size_t size) __attribute__((weak));
#endif

namespace velmora {
namespace {

constexpr double kWarmUpSeconds = 600;
constexpr double kCheckSeconds = 360;
constexpr double kAllowedGrowth = 0.05;

/// The bytes that the program holds live, or its resident size where the allocator cannot say. The resident size alone
/// would misjudge: the heap lies on huge pages, so it moves two megabytes at a time, and freed pages go back to the
/// system on a clock of their own. Under AddressSanitizer it also counts freed blocks in quarantine and their shadow.
int64_t LiveBytes([[maybe_unused]] int64_t resident) {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    uint64_t epoch = 1;
    size_t allocated = 0, size = sizeof(epoch);
    if (!mallctl || mallctl("epoch", &epoch, &size, &epoch, size) != 0)
        return resident;
    size = sizeof(allocated);
    return mallctl("stats.allocated", &allocated, &size, nullptr, 0) == 0 ? static_cast<int64_t>(allocated) : resident;
#endif
}

struct Memory {
    int64_t resident = ProcessBytes("VmRSS");
    int64_t judged = LiveBytes(resident);
    static constexpr std::string_view kJudged = "live heap";
};

double Megabytes(int64_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

} // namespace

std::string BattleAtLength(const SoakPlan& plan) {
    Shared<std::array<Memory, 2>> memory;
    Lives::Run([&] {
        const TempFolder folder;
        LoggedErrors errors;
        Driver game({.dataFolder = folder.Path(), .seed = plan.seed, .tutorials = false});
        game.WaitForLobby();
        const double seconds = plan.battleHours * 3600;
        game.Wait(static_cast<float>(std::min<double>(kWarmUpSeconds, seconds / 2)));
        (*memory)[0] = {};
        for (double done = 0; done < seconds; done += kCheckSeconds) {
            game.Wait(static_cast<float>(std::min(kCheckSeconds, seconds - done)));
            errors.Check();
        }
        (*memory)[1] = {};
    });
    const auto& [before, after] = *memory;
    const double growth = static_cast<double>(after.judged - before.judged) / static_cast<double>(before.judged);
    const std::string figures = fmt::format(
        "{:.1f} hours of lobby battle: {} {:.1f} MB to {:.1f} MB ({:+.1f} %), resident {:.1f} MB to {:.1f} MB",
        plan.battleHours, Memory::kJudged, Megabytes(before.judged), Megabytes(after.judged), growth * 100,
        Megabytes(before.resident), Megabytes(after.resident));
    if (growth >= kAllowedGrowth)
        Fail("memory grew too much: {}", figures);
    return figures;
}

} // namespace velmora
