#pragma once

#include <array>

#include "game/utility/Bytes.h"

namespace velmora {

/// AES-128 in ECB mode with PKCS#7 padding. The key is the first 16 bytes of a key text; a shorter text throws.
class AesCipher {
public:
    explicit AesCipher(std::string_view keyText);

    Bytes Encrypt(ByteView plain) const { return Transform(plain, true); }
    /// Throws when the data is not whole blocks or its padding is wrong.
    Bytes Decrypt(ByteView encrypted) const { return Transform(encrypted, false); }

private:
    Bytes Transform(ByteView input, bool encrypt) const;

    std::array<uint8_t, 16> key_;
};

} // namespace velmora
