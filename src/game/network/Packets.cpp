/*
 * Supplies the packet methods that need more than a declaration: Base64 conversion, the auth code,
 * the notice period test and mail with its expiry.
 */
#include "game/network/Packets.h"

#include "game/network/NetworkManager.h"
#include "game/utility/VLUtility_Bytes.h"

namespace velmora {

void PacketBytes::ReadJson(const JsonReader& in) {
    *this = {VLUtility::FromBase64(in.AsString())};
}

void PacketBytes::WriteJson(JsonWriter out) const {
    out.SetString(VLUtility::ToBase64(*this));
}

// Without a manager the code stays empty. Otherwise it is a copy, so a later login does not change
// a packet already built.
BasePacket_c2s::BasePacket_c2s() : authCode(NetworkManager::Instance ? NetworkManager::Instance->authCode : "") {}

bool Packet_ImageNotice::IsValid(ServerWorldType world, DateTime now) const {
    // Both ends count: a period from 12:00 to 12:30 includes those two moments.
    return world == serverWorldType && DateTime::Parse(startTime) <= now && now <= DateTime::Parse(endTime);
}

Packet_Mail Packet_Mail::MakeMail(int mailSid, std::string sender, std::string title, std::string text, int expireDay,
                                  std::string arg1, std::string arg2) {
    // One clock reading serves both ticks, so they lie exactly expireDay days apart.
    const DateTime now = NetworkManager::UtcNow();
    return {mailSid,         std::move(sender), std::move(title), std::move(text),
            std::move(arg1), std::move(arg2),   now.Ticks(),      now.AddDays(expireDay).Ticks()};
}

} // namespace velmora
