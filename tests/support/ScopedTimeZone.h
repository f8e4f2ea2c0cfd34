#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

/// Sets the zone of the process's local times, and puts back the one before, or none, when it ends: a zone left
/// behind would shift the local times of every test that runs after it.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* before = std::getenv("TZ"))
            before_ = before;
        Set(zone);
    }
    ~ScopedTimeZone() { Set(before_ ? before_->c_str() : nullptr); }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    static void Set(const char* zone) {
        if (zone)
            setenv("TZ", zone, true);
        else
            unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> before_;
};

} // namespace engine
