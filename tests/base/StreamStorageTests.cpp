/*
 * Pins down the byte layout of storage containers and how the reader treats foreign, plain and
 * damaged input. A container is a tag, a codec name with its length in front, the unpacked and
 * packed lengths, and the payload. Input that isn't recognised as a container is handed back
 * unchanged, whereas one that is recognised but wrong throws.
 */
#include "base/StreamStorage.h"
#include "support/HookCapture.h"

#include <gmock/gmock.h>

namespace vellora {
namespace {

using namespace std::string_literals;

std::string Write(std::string_view data, const CompressionCodec& codec) {
    Bytes stream;
    StreamStorage::WriteToStream(stream, AsBytes(data), codec);
    return std::string(AsText(stream));
}

std::string Read(std::string_view stream) {
    return std::string(AsText(StreamStorage::ReadFromStream(AsBytes(stream))));
}

// Takes the lengths as given, without comparing them to the payload, so tests can build headers
// that lie.
std::string Container(std::string_view tag, std::string_view codec, int32_t unpacked, int32_t packed,
                      std::string_view payload) {
    Bytes header;
    StorageHeader{codec, unpacked, packed}.WriteToStream(header);
    return std::string(tag).append(AsText(header)).append(payload);
}

/// An LZ4 block of three literals.
constexpr std::string_view PackedSki = "\x30ski";

TEST(StreamStorage, WritesTheDocumentedLayout) {
    EXPECT_EQ(Write("ski", CompressionCodec::None()), "vlrg\4none\3\0\0\0\3\0\0\0ski"s);
    // Four packed bytes for three: LZ4 puts a token in front, whose upper half, 3, counts the
    // literals.
    EXPECT_EQ(Write("ski", CompressionCodec::Default()), "vlrg\7lz4fast\3\0\0\0\4\0\0\0\x30ski"s);
}

TEST(StreamStorage, ReadsBackFromNothingToTheMostCompressibleData) {
    for (const std::string& data : {""s, "x"s, std::string(4'000'000, 'x')}) {
        // The tail shows that the reader stops at the packed length rather than at the end of its
        // input.
        EXPECT_TRUE(Read(Write(data, CompressionCodec::LZ4Fast()) + "ignored tail") == data) << data.size();
    }
}

TEST(StreamStorage, ReadsTheContainersOfOtherWriters) {
    // The reversed tag announces big-endian lengths, hence 0 0 0 3 instead of 3 0 0 0.
    EXPECT_EQ(Read("grlv\7lz4fast\0\0\0\3\0\0\0\4\x30ski"s), "ski") << "big-endian";
    EXPECT_EQ(Read(Container("????", "lz4fast", 3, 4, PackedSki)), "ski") << "a known codec under any tag";
    EXPECT_EQ(Read(Container("vlrg", "lz4fast", INT32_MAX, 4, PackedSki)), "ski") << "an overstated length";
}

TEST(StreamStorage, HandsOverWhatIsNoContainer) {
    // Short input, an empty codec name, a header cut off within its lengths, and a header whose
    // tag and codec are both unknown: its absurd lengths must not matter.
    for (const std::string& plain : {""s, "vlr"s, "vlrg\0 an empty name"s, "vlrg\4none\3\0"s,
                                     Container("data", "by chance", -1, INT32_MAX, "a header")}) {
        EXPECT_EQ(Read(plain), plain);
    }
}

TEST(StreamStorage, RejectsADamagedContainer) {
    const test::HookCapture hooks;
    // All of these carry a known tag, so they can't pass for plain data. Wrong are, in turn, the
    // case of the codec's name, an unknown codec, a negative unpacked length, a negative packed
    // length, one beyond the payload, and room for two bytes where three come out.
    for (const std::string& damaged : {
             Container("vlrg", "LZ4fast", 3, 4, PackedSki),
             Container("grlv", "zip", 0, 0, ""),
             Container("vlrg", "none", -1, 3, "ski"),
             Container("vlrg", "none", 3, -1, "ski"),
             Container("vlrg", "none", 3, INT32_MAX, "ski"),
             Container("vlrg", "lz4fast", 2, 4, PackedSki),
         }) {
        EXPECT_THROW(Read(damaged), FormatError) << testing::PrintToString(damaged);
    }
    // Only the last case gets as far as unpacking, and so it alone logs an error.
    EXPECT_THAT(hooks.Errors, testing::ElementsAre("decompressedSize 2 was too small."));
}

} // namespace
} // namespace vellora
