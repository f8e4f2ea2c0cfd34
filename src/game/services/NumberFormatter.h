#pragma once

#include "game/utility/DeviceLanguage.h"

namespace velmora {

struct NumberFormatType;

/// Shortens numbers with one list of unit suffixes.
class NumberFormatter {
public:
    /// Entry 0 is "4" for units of ten thousand and anything else for thousands; entry k is the suffix after k
    /// divisions. Numbers beyond the list are written in scientific form.
    explicit NumberFormatter(std::vector<std::string> units);

    /// The usual form cuts decimals off, so it never shows more than there is. `forceLength` rounds to a fixed number
    /// of digits instead, and `detail` keeps three decimals.
    std::string Format(double number, bool forceLength = false, bool detail = false) const;
    static std::string FormatOnlyComma(double number);

private:
    std::vector<std::string> units_;
    const NumberFormatType* format_;
};

} // namespace velmora
