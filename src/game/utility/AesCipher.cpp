/*
 * Encrypts and decrypts byte buffers with OpenSSL, one routine serving both directions. The key is
 * copied at construction, and each call makes its own cipher context, so no state passes from one
 * call to the next.
 */
#include "game/utility/AesCipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

namespace velmora {

AesCipher::AesCipher(std::string_view keyText) {
    if (keyText.size() < key_.size())
        throw std::invalid_argument("A key text needs at least 16 bytes.");
    std::copy_n(keyText.begin(), key_.size(), key_.begin());
}

Bytes AesCipher::Transform(ByteView input, bool encrypt) const {
    constexpr size_t kBlockSize = 16;
    // OpenSSL takes lengths as int, and the output needs room for one more block than the input.
    if (input.size() > INT_MAX - kBlockSize)
        throw std::length_error("Too much data for the cipher.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 20 bytes encrypt to 32, and 16 also to 32. The buffer is cut to
    // the real length at the end.
    Bytes output(input.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key_.data(), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
        throw std::runtime_error(encrypt ? "Encryption failed." : "The data is damaged or the key is wrong.");
    }
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

} // namespace velmora
