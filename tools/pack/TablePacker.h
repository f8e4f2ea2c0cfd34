#pragma once

#include "game/data/TableArchive.h"

namespace velmora {

/// Turns the compiled table and text pages into the two archives that the game reads. Every row is read with the
/// game's own row types first, so that a mistake is reported with its file, row and column.
namespace TablePacker {

/// The JSON text of every table. A table without a file is empty. Throws at the first mistake.
TableTexts Gather(const std::filesystem::path& tablesFolder);

void Pack(const std::filesystem::path& tablesFolder, const std::filesystem::path& resourceFolder);

} // namespace TablePacker

} // namespace velmora
