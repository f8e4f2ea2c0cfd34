#pragma once

#include <string_view>

namespace velmora {

inline constexpr std::string_view kAppVersion = "1.0.0";

/// Development builds keep extra records and warn about more.
#ifdef NDEBUG
inline constexpr bool kIsDevelopmentBuild = false;
#else
inline constexpr bool kIsDevelopmentBuild = true;
#endif

} // namespace velmora
