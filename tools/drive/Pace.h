#pragma once

#include "drive/Driver.h"

namespace velmora {

/// How a plain player fares on new accounts, floor by floor: each seed climbs in a process of its own, a few at a time,
/// and the battles of all of them make one table and a summary.
struct PaceOptions {
    std::vector<uint64_t> seeds{1, 2, 3, 4};
    int lastFloor = 32;
    int triesPerFloor = 4;
    bool steers = true;
    int jobs = 3;
    /// Where each boss's worst frame by the measure of the screen is drawn; none for no pictures.
    std::filesystem::path worstShots{};
    DriverOptions driver{};
};

/// Prints the table and the summary; non-zero when a climb failed.
int RunPace(const PaceOptions& options);

} // namespace velmora
