#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The number formats behind ToText and Format, for int64_t, uint64_t, float and double.
template <class Number> std::string NumberText(Number number, std::string_view format);

} // namespace velmora
