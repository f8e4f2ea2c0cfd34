#pragma once

#include "engine/net/HttpRequest.h"
#include "game/utility/Prelude.h"

#include <optional>

/// The game server's wire format, made with the keys of OnlineConfigData. It keeps packets from casual reading and
/// editing; what protects them is HTTPS.
namespace velmora::Scrambler {

/// Every request is posted to this one name; the real one travels in the header.
inline constexpr char kEndpoint[] = "A00Request";
inline constexpr int kMaxPayloadBytes = 2 << 20;

/// The header, led by a check byte over both parts, and the body.
std::vector<FormSection> MakeForm(const std::string& api, std::string json);
/// The JSON of a reply; none when its check byte is wrong. Throws when it is empty, or its length is untrue or too
/// great.
std::optional<std::string> ReadReply(std::string_view reply);

} // namespace velmora::Scrambler
