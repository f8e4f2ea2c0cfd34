/*
 * Packs named JSON tables into one archive string and reads them back. Packing serializes the
 * tables, hashes that stream, compresses it and then encrypts it; reading decrypts first and
 * decompresses after. The hash stands unencrypted at the front because the cipher key is derived
 * from it, so both directions need the same secret.
 */
#include "game/data/TableArchive.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/utility/VLSerializer.h"
#include "game/utility/VLUtility_Bytes.h"

#include <algorithm>

namespace velmora {

namespace TableArchive {
namespace {

constexpr int kMaxTableTextLength = 10 * 1024 * 1024;

// The checksum comes by value, so masking it leaves the caller's header bytes alone. With a mask
// of 0x0F, the byte 0xA5 enters the key as 0xAA.
std::string KeyTextOf(TableCheckSum checkSum, const Secret& secret) {
    for (uint8_t& byte : checkSum)
        byte ^= secret.maskByte;
    return VLUtility::ToBase64(checkSum) + secret.keySuffix;
}

} // namespace

Secret Secret::Load(const std::filesystem::path& resourceFolder) {
    const std::filesystem::path file = resourceFolder / "TableArchiveSecret.json";
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text)
        engine::Fail("{} is missing", file.string());
    return engine::FromJson<Secret>(*text, {.source = file.string(), .strict = true});
}

std::string Pack(const TableTexts& tables, const Secret& secret) {
    VLSerializer stream(kMaxTableTextLength);
    // The count is a signed 16-bit number, so a set must stay within 32767 tables.
    stream.WriteInt16(static_cast<int16_t>(tables.size()));
    for (const auto& [name, json] : tables) {
        stream.WriteString(name);
        stream.WriteString(json);
    }
    const Bytes content = stream.ToArray();
    TableCheckSum checkSum;
    std::ranges::copy(VLUtility::GetMD5Digest(content), checkSum.begin());

    std::string archive(AsText(checkSum));
    archive += AsText(VLUtility::Encrypt(KeyTextOf(checkSum, secret), VLUtility::Compress(content)));
    return archive;
}

TableCheckSum AppendTableData(TableTexts& tables, std::string_view archive, const Secret& secret) {
    TableCheckSum checkSum;
    if (archive.size() < checkSum.size())
        engine::Fail("The table archive is shorter than its header");
    std::copy_n(archive.begin(), checkSum.size(), checkSum.begin());

    const Bytes gzip = VLUtility::Decrypt(KeyTextOf(checkSum, secret), AsBytes(archive.substr(checkSum.size())));
    VLSerializer stream(VLUtility::DeCompress(gzip), kMaxTableTextLength);
    for (int left = stream.ReadInt16(); left > 0; --left) {
        // The name is read in a statement of its own because the stream holds it before the JSON,
        // and C++ does not fix the order in which arguments are evaluated.
        const std::string name = stream.ReadString();
        if (!tables.emplace(name, stream.ReadString()).second)
            engine::Fail("The table {} is in the archives twice", name);
    }
    return checkSum;
}

} // namespace TableArchive

} // namespace velmora
