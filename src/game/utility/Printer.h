/*
 * Accepts log calls of several shapes and discards them, as the bodies of the printing methods are
 * empty. What remains active is the state around them: a tag that falls back to a shared default,
 * and one default interval for the whole process.
 */
#pragma once

#include "game/utility/Prelude.h"

#include <climits>

namespace velmora {

/// A tagged logging facade that components can carry as a field. Its output is switched off.
class Printer {
public:
    ENGINE_NESTED_ENUM(LogLevel, Default, Warning, Error);
    ENGINE_NESTED_ENUM(LogInterval, Default, Individual, Frame);

    static void Print(std::string_view /*message*/, std::string_view /*customTag*/, LogLevel, int /*priority*/,
                      LogInterval, ObjectHandle /*context*/ = {}, std::string_view /*callerMethod*/ = {}) {}
    static void print(std::string_view /*message*/, std::string_view /*customTag*/ = {}, LogLevel = LogLevel::Default,
                      ObjectHandle /*context*/ = {}) {}
    void Print(std::string_view /*message*/, ObjectHandle /*context*/ = {},
               std::string_view /*callerMethod*/ = {}) const {}

    static std::string DefaultTag() { return "[VL] : "; }
    // "Net" gives "[Net] : ", and an empty tag gives the default one.
    static std::string BracketTag(const std::string& customTag) {
        return customTag.empty() ? DefaultTag() : "[" + customTag + "] : ";
    }
    // Returns a stored tag as it is, so unlike BracketTag it adds no brackets.
    std::string tag() const { return _tag.empty() ? DefaultTag() : _tag; }

    static LogInterval DefaultLogInterval() { return defaultLogInterval_; }
    static void SetDefaultLogInterval(LogInterval interval) {
        // Passing Default leaves the earlier interval in place.
        if (interval != LogInterval::Default)
            defaultLogInterval_ = interval;
    }

    static inline int CurrentPriority = 0;

    std::string _tag;
    LogLevel logLevel = LogLevel::Default;
    int priority = 0;
    LogInterval logInterval = LogInterval::Default;

    ENGINE_FIELDS(_tag, logLevel, priority, logInterval);

private:
    // Stays at the cast INT_MIN until SetDefaultLogInterval stores another value.
    static inline LogInterval defaultLogInterval_ = static_cast<LogInterval>(INT_MIN);
};

} // namespace velmora
