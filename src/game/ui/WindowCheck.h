#pragma once

#include <string>
#include <vector>

namespace velmora {

/// One line for each thing that would keep a window from opening: a window class without its template, a template
/// without its class, or a control that the class declares and the template lacks. It needs no running game.
std::vector<std::string> FindWindowProblems();

} // namespace velmora
