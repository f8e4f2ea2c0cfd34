/*
 * Percent-encodes text for a URL, byte by byte.
 */
#include "engine/net/HttpRequest.h"

#include <fmt/format.h>

namespace engine {

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._";
    std::string escaped;
    // The cast keeps bytes from 80 up positive where char is signed: "é" in UTF-8 gives "%C3%A9".
    for (const char c : text)
        escaped += kUnreserved.find(c) != kUnreserved.npos ? std::string(1, c)
                                                           : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    return escaped;
}

} // namespace engine
