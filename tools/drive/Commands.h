#pragma once

#include "drive/Driver.h"
#include "drive/ScriptLine.h"

namespace velmora {

/// Carries out the line of a script that began with `word`, printing to standard output. Throws when it fails.
void RunCommand(Driver& game, const std::string& word, ScriptLine& line);

} // namespace velmora
