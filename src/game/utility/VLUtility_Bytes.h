#pragma once

#include <optional>

#include "game/utility/AesCipher.h"

/// Cipher, digests, gzip and framing. Damaged input throws. The forms that take and give text carry the binary side
/// as Base64.
namespace velmora::VLUtility {

inline AesCipher CreateAesManaged(std::string_view keyText) {
    return AesCipher(keyText);
}
Bytes Encrypt(std::string_view keyText, ByteView bytes);
Bytes Decrypt(std::string_view keyText, ByteView bytes);
std::string Encrypt(std::string_view keyText, std::string_view text);
std::string Decrypt(std::string_view keyText, std::string_view base64);

Bytes GetMD5Digest(ByteView bytes);
/// Digests in lower-case hexadecimal.
std::string GetMD5Hash(std::string_view text);
std::string GetSHA256Hash(std::string_view text);
/// A checksum that is absent equals nothing.
inline bool IsCheckSumEqual(const std::optional<Bytes>& a, const std::optional<Bytes>& b) {
    return a && a == b;
}

Bytes Compress(ByteView bytes);
Bytes DeCompress(ByteView gzip);
std::string Compress(std::string_view text);
std::string DeCompress(std::string_view base64);

/// Read and write one block behind a 32-bit length. Whatever their names say, the block is not compressed.
Bytes UncompressWithSharpZip(ByteView bytes, int maximum);
Bytes CompressTextWithSharpZip(ByteView bytes, int maximum);

std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

} // namespace velmora::VLUtility
