/*
 * Checks the serializer's byte layout, its handling of short and hostile input, and the helpers
 * for framing, hashing, Base64, gzip and AES. Round trips alone would miss an error made the same
 * way in both directions, so the results are also held against literal bytes, known vectors and
 * the gzip and openssl commands. Those two tools must be installed for the comparison to run.
 */
#include "engine/core/Files.h"
#include "game/utility/Format.h"
#include "game/utility/VLSerializer.h"
#include "game/utility/VLUtility_Bytes.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <random>

namespace velmora {
namespace {

using namespace VLUtility;
using testing::StrEq;
using testing::ThrowsMessage;

// Only the first 16 characters serve as the key; the tail is there to show that a longer text is
// cut, not refused.
constexpr std::string_view kKeyText = "0123456789abcdef and the rest is ignored";

Bytes Noise(size_t size) {
    Bytes bytes(size);
    // The generator starts from its default seed, so every run gets the same bytes and a failure
    // can be repeated.
    std::ranges::generate(bytes, std::minstd_rand());
    return bytes;
}

// The command has to read its standard input and write its standard output. Both go through files
// in a temporary folder, because std::system gives no access to the streams.
Bytes ThroughCommand(const std::string& command, ByteView input) {
    const TempFolder folder;
    WriteFile(folder / "in", AsText(input));
    EXPECT_EQ(std::system(Format("cd '{0}' && {1} <in >out", folder.Path().string(), command).c_str()), 0);
    const std::string output = ReadFile(folder / "out").value();
    return {output.begin(), output.end()};
}

TEST(VLSerializer, WritesAndReadsTheFixedFormat) {
    VLSerializer out;
    out.WriteString("é");
    out.WriteInt32(-2);
    out.WriteSVector3({1, 2, 0});
    out.WriteBool(true);
    out.WriteInt16(0x1234);
    // Numbers are stored with the lowest byte first: -2 becomes FE FF FF FF and 1.0 becomes 00 00
    // 80 3F. The length of a string counts UTF-8 bytes, so "é" has length 2.
    EXPECT_EQ(out.ToArray(), (Bytes{2,    0, 0, 0, 0xC3, 0xA9, 0xFE, 0xFF, 0xFF, 0xFF, 0,    0,   0x80,
                                    0x3F, 0, 0, 0, 0x40, 0,    0,    0,    0,    1,    0x34, 0x12}));

    VLSerializer in(out.ToArray(), 2);
    EXPECT_EQ(in.ReadString(), "é");
    EXPECT_EQ(in.ReadInt32(), -2);
    EXPECT_EQ(in.ReadSVector3().ToVector3(), Vec3(1, 2, 0));
    EXPECT_TRUE(in.ReadBool());
    // Only the two bytes of the 16-bit number are left, and the string after them finds nothing at
    // all, so its length reads as 0.
    EXPECT_EQ(in.ReadInt64(), 0x1234) << "missing bytes read as zero";
    EXPECT_EQ(in.ReadString(), "");
    EXPECT_FALSE(VLSerializer(Bytes{2}, 0).ReadBool());
}

TEST(VLSerializer, RoundTripsCollectionsInOrder) {
    struct Piece : IVLSerializable {
        WeightedMode mode{};
        void Serialize(VLSerializer& serializer) const override { serializer.Write(mode); }
        void Deserialize(VLSerializer& serializer) override { serializer.Read(mode); }
    };
    OrderedMap<std::string, Piece> pieces{{"z", {}}, {"gone", {}}, {"a", {}}};
    // Erasing from the middle must not disturb the order. The result is "z,a", as inserted, where
    // a sorted map would give "a,z".
    pieces.erase("gone");
    pieces["a"].mode = WeightedMode::Out;
    VLSerializer out;
    out.WriteDict(pieces);

    OrderedMap<std::string, Piece> read;
    VLSerializer(out.ToArray(), 10).ReadDict(read);
    EXPECT_EQ(Join(",", std::views::keys(read)), "z,a");
    EXPECT_EQ(read.at("a").mode, WeightedMode::Out);
    EXPECT_THAT([&] { out.Write(Bytes{}); }, ThrowsMessage<std::exception>(StrEq("Write<Byte[]> is not supported.")));
}

TEST(VLSerializer, RefusesHostileLengths) {
    // Four FF bytes read as the length -1, which a check against the upper limit alone would let
    // through.
    const Bytes negative(4, 0xFF);
    EXPECT_THAT([&] { UncompressWithSharpZip(negative, 10); },
                ThrowsMessage<std::exception>(StrEq("Too long string length : -1 / 10")));
    EXPECT_ANY_THROW(UncompressWithSharpZip(Bytes{3, 0, 0, 0, 1, 2, 3}, 2));
    std::vector<int> list;
    // The count reads as 2,147,483,647, yet no element follows it.
    EXPECT_ANY_THROW(VLSerializer(Bytes{0xFF, 0xFF, 0xFF, 0x7F}, 1000).ReadList(list));
}

TEST(VLUtilityBytes, FramesABlockWithoutCompressingIt) {
    const Bytes framed = CompressTextWithSharpZip(Bytes{65, 66}, 2);
    EXPECT_EQ(framed.size(), 4 + 2 + 20u);
    EXPECT_EQ(UncompressWithSharpZip(framed, 2), (Bytes{65, 66}));
    // The length in front promises 4 bytes but only one is there, so the rest is filled with
    // zeros.
    EXPECT_EQ(UncompressWithSharpZip(Bytes{4, 0, 0, 0, 65}, 4), (Bytes{65, 0, 0, 0}));
}

TEST(VLUtilityBytes, AgreesWithPublishedVectors) {
    EXPECT_EQ(GetMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(GetSHA256Hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    for (const auto& [plain, base64] : {std::pair{"", ""}, {"f", "Zg=="}, {"fooba", "Zm9vYmE="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), base64);
        EXPECT_EQ(AsText(FromBase64(base64)), plain);
    }

    // FIPS 197, appendix C.1.
    Bytes key, block;
    for (uint8_t i = 0; i < 16; ++i) {
        key.push_back(i);
        block.push_back(i * 0x11);
    }
    // The input fills exactly one block, and padding adds another, so only the beginning can be
    // compared with the published result.
    EXPECT_THAT(std::string(AsText(Encrypt(AsText(key), block))),
                testing::StartsWith("\x69\xC4\xE0\xD8\x6A\x7B\x04\x30\xD8\xCD\xB7\x80\x70\xB4\xC5\x5A"));
}

TEST(VLUtilityBytes, AgreesWithTheCommandLineTools) {
    for (const size_t size : {0, 16, 16384, 100'001}) {
        const Bytes plain = Noise(size);
        // Two gzip implementations may compress the same data differently, so each side unpacks
        // the other's output. AES in this mode has one result for a key and input, so there the
        // bytes themselves are compared.
        EXPECT_EQ(ThroughCommand("gzip -d", Compress(plain)), plain);
        EXPECT_EQ(DeCompress(ThroughCommand("gzip", plain)), plain);
        const Bytes encrypted = ThroughCommand("openssl enc -aes-128-ecb -K 30313233343536373839616263646566", plain);
        EXPECT_EQ(Encrypt(kKeyText, plain), encrypted);
        EXPECT_EQ(Decrypt(kKeyText, encrypted), plain);
    }
    EXPECT_EQ(DeCompress(Decrypt(kKeyText, Encrypt(kKeyText, Compress("냥")))), "냥");
}

TEST(VLUtilityBytes, RejectsDamagedInput) {
    Bytes gzip = Compress(Noise(50));
    // Every shortened form has to be refused, from the empty one to the one that lacks just its
    // last byte.
    for (size_t length = 0; length < gzip.size(); ++length)
        EXPECT_ANY_THROW(DeCompress(ByteView(gzip).first(length))) << length;
    gzip[20] ^= 1;
    EXPECT_ANY_THROW(DeCompress(gzip));

    EXPECT_ANY_THROW(Encrypt("short", Noise(1)));
    // 0 and 15 bytes can't be a padded message. 16 are a whole block, but decrypting noise leaves
    // no valid padding.
    for (const size_t size : {0, 15, 16})
        EXPECT_ANY_THROW(Decrypt(kKeyText, Noise(size))) << size;
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Z!==", "===="})
        EXPECT_THROW(FromBase64(text), FormatError) << text;
}

} // namespace
} // namespace velmora
