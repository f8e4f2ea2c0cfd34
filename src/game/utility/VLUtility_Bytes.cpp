/*
 * Converts between plain bytes and their encrypted, hashed, gzipped, framed or Base64 forms. The
 * text overloads are thin layers over the byte overloads: on the way out they encode the result
 * with ToBase64, on the way in they decode with FromBase64 first. Both gzip directions share Pump,
 * which takes over a stream that its caller has just opened. No state outlives a call, and
 * failures leave as exceptions.
 */
#include "game/utility/VLUtility_Bytes.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include <climits>
#include <memory>

#include "game/utility/Format.h"
#include "game/utility/StringExtensions.h"
#include "game/utility/VLSerializer.h"

namespace velmora::VLUtility {
namespace {

/// The largest window, plus the 16 that asks zlib for a gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kGzipMemoryLevel = 8;

int CheckedSize(size_t size) {
    // OpenSSL and the callers here count in int. Half of INT_MAX leaves room for Base64, whose
    // output is a third longer than its input.
    if (size > INT_MAX / 2)
        throw std::length_error("Too much data.");
    return static_cast<int>(size);
}

Bytes Digest(const EVP_MD* kind, ByteView bytes) {
    Bytes digest(static_cast<size_t>(EVP_MD_get_size(kind)));
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, kind, nullptr)) {
        throw std::runtime_error("The digest is not available.");
    }
    return digest;
}

std::string HexText(ByteView bytes) {
    // Two digits for each byte keep leading zeros, so 0x0a becomes 0a and a digest's text has a
    // fixed length.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// Feeds `input` through an opened zlib stream to the stream's end, then closes it.
Bytes Pump(z_stream& stream, ByteView input, int (*step)(z_stream*, int), int (*close)(z_stream*)) {
    // Closes the stream on every way out, including the throws below, so callers must not close it
    // themselves.
    const std::unique_ptr<z_stream, decltype(close)> closer(&stream, close);
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(CheckedSize(input.size()));
    Bytes output;
    std::array<uint8_t, 16384> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, Z_FINISH);
        // With Z_FINISH, a full chunk before the stream's end only means that another round is
        // needed. If room is left and the end has not come, the input is damaged or cut short. An
        // empty gzip input fails this way too.
        const bool wantsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (status != Z_STREAM_END && !wantsRoom) {
            throw std::runtime_error(fmt::format("Bad gzip data: {}.", stream.msg ? stream.msg : "it ends too early"));
        }
        output.insert(output.end(), chunk.data(), stream.next_out);
        // Checked after each chunk, so a small input that expands enormously is stopped while it
        // grows.
        CheckedSize(output.size());
    }
    return output;
}

} // namespace

Bytes Encrypt(std::string_view keyText, ByteView bytes) {
    return CreateAesManaged(keyText).Encrypt(bytes);
}
Bytes Decrypt(std::string_view keyText, ByteView bytes) {
    return CreateAesManaged(keyText).Decrypt(bytes);
}

std::string Encrypt(std::string_view keyText, std::string_view text) {
    // AsBytes selects the byte overload, so this does not call itself.
    return ToBase64(Encrypt(keyText, AsBytes(text)));
}

std::string Decrypt(std::string_view keyText, std::string_view base64) {
    // Decrypted bytes need not be valid UTF-8, hence the repair before they are handed out as
    // text.
    return StringExtensions::ToValidUtf8(AsText(Decrypt(keyText, FromBase64(base64))));
}

Bytes GetMD5Digest(ByteView bytes) {
    return Digest(EVP_md5(), bytes);
}
std::string GetMD5Hash(std::string_view text) {
    return HexText(GetMD5Digest(AsBytes(text)));
}
std::string GetSHA256Hash(std::string_view text) {
    return HexText(Digest(EVP_sha256(), AsBytes(text)));
}

Bytes Compress(ByteView bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kGzipMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    return Pump(stream, bytes, deflate, deflateEnd);
}

Bytes DeCompress(ByteView gzip) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK)
        throw std::bad_alloc();
    return Pump(stream, gzip, inflate, inflateEnd);
}

std::string Compress(std::string_view text) {
    return ToBase64(Compress(AsBytes(text)));
}

std::string DeCompress(std::string_view base64) {
    return StringExtensions::ToValidUtf8(AsText(DeCompress(FromBase64(base64))));
}

Bytes UncompressWithSharpZip(ByteView bytes, int maximum) {
    return VLSerializer(bytes, maximum).ReadBytes();
}

Bytes CompressTextWithSharpZip(ByteView bytes, int maximum) {
    VLSerializer serializer(maximum);
    serializer.WriteBytes(bytes);
    // The gzip form of empty input follows the block without a length. UncompressWithSharpZip
    // reads just the first block and so does not return it.
    serializer.WriteBytesWithoutSize(Compress(ByteView()));
    return serializer.ToArray();
}

std::string ToBase64(ByteView bytes) {
    // Four characters for each started group of three bytes, plus the zero that EVP_EncodeBlock
    // appends. Four bytes reserve 9, and the resize to the returned 8 drops that zero.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<size_t>(EVP_EncodeBlock(text.data(), bytes.data(), CheckedSize(bytes.size()))));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // OpenSSL reads '=' as a zero wherever it stands, so the padding is checked and taken off here.
    const size_t digits = std::min(packed.find('='), packed.size());
    // Everything from the first '=' on counts as padding; the check below makes sure that it is
    // nothing else.
    const size_t padding = packed.size() - digits;
    Bytes bytes(packed.size() / 4 * 3 + 1);
    const int length = EVP_DecodeBlock(bytes.data(), AsBytes(packed).data(), CheckedSize(packed.size()));
    if (length < 0 || packed.size() % 4 != 0 || padding > 2 || packed.find_first_not_of('=', digits) != packed.npos) {
        throw FormatError("The text is not Base64.");
    }
    // The decoder reports three bytes for each four characters, padding included. "TWE=" gives
    // length 3 and padding 1, which leaves the two bytes of "Ma".
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

} // namespace velmora::VLUtility
