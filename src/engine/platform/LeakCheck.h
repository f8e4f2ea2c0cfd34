#pragma once

namespace engine::LeakCheck {

/// Keeps the libraries that the graphics driver has loaded in memory until the process ends, so that the leak check
/// still finds what they hold. Does nothing outside a build with the address sanitizer.
void KeepDriversLoaded();

} // namespace engine::LeakCheck
