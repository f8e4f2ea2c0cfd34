/*
 * Builds the two masked form sections of a request and turns a masked reply back into JSON. Both
 * directions mask with XOR and carry one check byte, but a request is checked over its masked
 * bytes and a reply over its unmasked ones.
 */
#include "game/network/Scrambler.h"

#include "engine/core/Json.h"
#include "game/data/OnlineConfigData.h"
#include "game/utility/VLUtility_Bytes.h"

#include <numeric>

namespace velmora {
namespace {

struct A00Header {
    std::string api;

    ENGINE_FIELDS(api);
};

// XOR undoes itself, so the same call with the same key both masks and unmasks.
std::string Masked(std::string bytes, uint8_t key) {
    for (char& byte : bytes)
        byte = static_cast<char>(byte ^ key);
    return bytes;
}

// The result can seed the next call: checking the header and then the body gives the same byte as
// checking both joined together.
uint8_t CheckOf(std::string_view bytes, uint8_t seed) {
    return std::accumulate(bytes.begin(), bytes.end(), seed, std::bit_xor<uint8_t>());
}

} // namespace

std::vector<FormSection> Scrambler::MakeForm(const std::string& api, std::string json) {
    const OnlineConfigData& keys = OnlineConfigData::Instance();
    const std::string header = Masked(ToJson(A00Header{api}), keys.headerKey);
    std::string body = Masked(std::move(json), keys.bodyKey);
    const uint8_t check = CheckOf(body, CheckOf(header, keys.requestCheckSeed));
    return {{"header", "header.dat", static_cast<char>(check) + header}, {"body", "body.dat", std::move(body)}};
}

std::optional<std::string> Scrambler::ReadReply(std::string_view reply) {
    // This has to come first, because `substr(1)` and `front()` below need at least one byte.
    if (reply.empty())
        Fail("The reply is empty");
    const OnlineConfigData& keys = OnlineConfigData::Instance();
    const std::string payload = Masked(std::string(reply.substr(1)), keys.replyKey);
    if (CheckOf(payload, keys.replyCheckSeed) != static_cast<uint8_t>(reply.front()))
        return std::nullopt;
    const Bytes json = VLUtility::UncompressWithSharpZip(AsBytes(payload), kMaxPayloadBytes);
    // The block reader makes up missing bytes with zeros.
    if (sizeof(int32_t) + json.size() > payload.size())
        Fail("The reply is cut short");
    return std::string(AsText(json));
}

} // namespace velmora
