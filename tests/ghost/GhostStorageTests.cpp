/*
 * Tests writing ghosts to bytes and reading them back: whole, as info only, filtered, and damaged.
 * A file has a header, a Hot message with the ghost's facts and a Cold block with the inputs,
 * which the codec may pack. Most tests pass SampleGhost through Write, then damage or rebuild the
 * bytes with Patched and WithCold at the offsets below. Those offsets hold for the codec "none",
 * so Write takes that one unless told otherwise.
 */
#include "base/Files.h"
#include "base/LittleEndian.h"
#include "base/StreamStorage.h"
#include "ghost/GhostStorage.h"
#include "support/HookCapture.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace vellora {
namespace {

using testing::HasSubstr;

// Offsets in a file whose codec is "none".
constexpr size_t HeaderVersionAt = 4, StorageVersionAt = 8, CodecAt = 13, ColdUnpackedAt = 17, ColdPackedAt = 21,
                 HotLengthAt = 25, HotAt = 29;

/// No two fields are equal, so that none can stand in for another.
GhostDataPair SampleGhost() {
    const auto number = F64::FromInt;
    GhostDataPair ghost{.GhostId = "ghost-1",
                        .RaceData = {{"player-1", "Jörg", SkierBodyType::Female,
                                      PlayerLoadout{"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
                                     {20, 30, 50}},
                        .Track = "Ridge",
                        .Weather = Weather::RAIN,
                        .TrackVersion = {"mesh", "curves", "flags", "maps"},
                        .Config = {true, number(1), false, number(2), number(3), number(4), number(-5), number(6),
                                   number(7), number(8), number(9), number(10), 12}};
    ghost.RaceData.Round = {
        .CheckPointTimes = {{21'000}, {65'432}},
        .KeyEvents = KeyEventStream({{.SteeringAnalog = {-37}, .SteeringDigital = SNorm8::One, .Throttle = {64}},
                                     {.SteeringDigital = SNorm8::NegOne, .Jump = true},
                                     {.QuickCheckpoint = true, .RewindFrames = 180},
                                     {.Throttle = {-64}, .Respawn = true}}),
        .Result = {{65'432}, 2},
        .Crashes = 3,
        .DistanceMeters = 1400,
        .MaxJumpDistance = 31'500,
        .TopSpeed = 33'300};
    return ghost;
}

Bytes Write(const GhostDataPair& ghost, const CompressionCodec& codec = CompressionCodec::None()) {
    Bytes file;
    GhostStorage::WriteToStream(file, ghost, codec);
    return file;
}

// Overwrites four bytes in its own copy. The length stays the same, and offset + 4 must lie within
// the file.
Bytes Patched(Bytes file, size_t offset, int32_t value) {
    std::ranges::copy(ToLittleEndian(value), file.data() + offset);
    return file;
}

// The result points into the file it was given and must not outlive it; a temporary will do only
// within a single expression.
ByteView HotMessageOf(ByteView file) {
    return file.subspan(HotAt, FromLittleEndian<uint32_t>(file.subspan<HotLengthAt, 4>()));
}

/// The sample ghost with a hand-written Cold message.
Bytes WithCold(const Bytes& cold) {
    Bytes file = Write(SampleGhost());
    // Everything after the Hot message is cut away and replaced by a length and the given bytes.
    // The packed size counts that four-byte length too: 13 bytes of message give 17. The unpacked
    // size keeps the sample's value.
    file.resize(HotAt + HotMessageOf(file).size());
    AppendInt32(file, StoredLength(cold));
    Append(file, cold);
    return Patched(file, ColdPackedAt, 4 + StoredLength(cold));
}

TEST(GhostStorage, AGhostReadsBackEqualWithEitherCodec) {
    EXPECT_EQ(GhostStorage::ReadFromStream(Write(SampleGhost(), CompressionCodec::None())), SampleGhost());
    EXPECT_EQ(GhostStorage::ReadFromStream(Write(SampleGhost(), CompressionCodec::LZ4Fast())), SampleGhost());
}

TEST(GhostStorage, ARecordedFileIsWrittenAgainWithTheSameMessages) {
    const Bytes recorded = ReadFile(test::TestDataFolder() / "conformance/runs/crash_respawn.ghost").value();
    const Bytes rewritten = Write(GhostStorage::ReadFromStream(recorded).value(), CompressionCodec::LZ4Fast());

    // Another LZ4 encoder may pack the same bytes differently.
    const auto unpack = [](ByteView file) {
        // The storage header begins one byte before the codec, and the Hot message lies between
        // that header and the payload it describes. So the header is read first, then the Hot
        // message is taken out, and only then does the reader stand where ReadPayload needs it.
        ByteReader reader(file.subspan(CodecAt - 1));
        const StorageHeader header = StorageHeader::TryRead(reader, ByteOrder::LittleEndian).value();
        const std::string hot(AsText(reader.Read(static_cast<size_t>(reader.ReadInt32().value())).value()));
        return std::tuple(std::string(AsText(file.first(CodecAt))), hot, header.ReadPayload(reader));
    };
    EXPECT_EQ(unpack(rewritten), unpack(recorded));
}

TEST(GhostStorage, ProtocReadsTheHotMessage) {
    const test::TemporaryFolder folder;
    const std::string hot = folder.Path() / "hot", text = folder.Path() / "text";
    ASSERT_FALSE(WriteFileAtomically(hot, HotMessageOf(Write(SampleGhost()))));

    // The shell has to find protoc, and the quotes keep paths with spaces in one piece.
    ASSERT_EQ(std::system(("protoc --decode_raw <'" + hot + "' >'" + text + "'").c_str()), 0);

    const std::string fields(AsText(ReadFile(text).value()));
    // Fixed-point numbers are stored with 32 fractional bits, so the config's 1 appears as
    // 4294967296, which is 2^32. Field 12 is missing between 11 and 13 because the config's second
    // flag is false, and a false value isn't written.
    EXPECT_THAT(fields, HasSubstr("1: 12\n5: \"ghost-1\"\n10: 1\n11 {\n  1: 4294967296\n}\n13 {"));
    EXPECT_THAT(fields, HasSubstr("50: 21000\n50: 65432\n51: 3\n52: 1400\n53: 65432\n54: 31500\n55: 33300\n56: 2\n"));
    EXPECT_THAT(fields, HasSubstr("71: 1\n72: \"player-1\"\n73: \"a\"\n74: \"b\"\n75: \"c\"\n76: \"d\"\n77: \"e\"\n"
                                  "78: \"f\"\n79: \"g\"\n80: \"h\"\n81: \"i\"\n"));
}

TEST(GhostStorage, KeepsOnlyWhatAReplayNeeds) {
    // What isn't stored comes back in a fixed form: the name is empty, a missing loadout is an
    // empty one, and digital steering keeps only its direction, so -3 reads as NegOne.
    GhostDataPair ghost = SampleGhost();
    ghost.RaceData.SkiSettings.Name = "Mine";
    ghost.RaceData.PlayerInfo.PlayerLoadout.reset();
    ghost.RaceData.Round.KeyEvents = KeyEventStream({SimulationInput{.SteeringDigital = {-3}}});

    const RaceGameData read = GhostStorage::ReadFromStream(Write(ghost)).value().RaceData;

    EXPECT_EQ(read.SkiSettings.Name, "");
    EXPECT_EQ(read.PlayerInfo.PlayerLoadout, PlayerLoadout{});
    EXPECT_EQ(read.Round.KeyEvents, KeyEventStream({SimulationInput{.SteeringDigital = SNorm8::NegOne}}));
}

TEST(GhostStorage, FiltersByRulesAndTrackVersion) {
    const GhostDataPair ghost = SampleGhost();
    const Bytes file = Write(ghost);
    SimulationConfig newerRules = ghost.Config;
    // One step in the physics version is enough for a refusal. A filter left null is not applied,
    // and one equal entry in the list of track versions suffices.
    ++newerRules.PhysicsVersion;
    std::vector<TrackVersionBundle> tracks{{"mesh", "curves", "flags", "other maps"}};

    EXPECT_FALSE(GhostStorage::ReadFromStream(file, &newerRules));
    EXPECT_FALSE(GhostStorage::ReadFromStream(file, nullptr, &tracks));
    tracks.push_back(ghost.TrackVersion);
    EXPECT_TRUE(GhostStorage::ReadFromStream(file, &ghost.Config, &tracks));
}

TEST(GhostStorage, ReadsTheFilesOfOtherWriters) {
    Bytes bigEndian = Write(SampleGhost());
    // The length of the Hot message is not in this list: it stays little-endian in both kinds of
    // file.
    for (const size_t field : {size_t{0}, HeaderVersionAt, StorageVersionAt, ColdUnpackedAt, ColdPackedAt}) {
        std::reverse(&bigEndian[field], &bigEndian[field + 4]);
    }
    EXPECT_EQ(GhostStorage::ReadFromStream(bigEndian), SampleGhost());

    // Packed columns, one of them too long, and a key byte with both directions and the unused bits set.
    const auto ghost = GhostStorage::ReadFromStream(WithCold({0x0A, 1, 5, 0x12, 2, 6, 7, 0x1A, 1, 0, 0x22, 1, 0xEC}));
    EXPECT_EQ(
        ghost.value().RaceData.Round.KeyEvents,
        KeyEventStream({SimulationInput{.SteeringAnalog = {5}, .SteeringDigital = SNorm8::NegOne, .Throttle = {6}}}));
}

TEST(GhostStorage, WhatIsNoGhostReadsAsNone) {
    const Bytes file = Write(SampleGhost());
    for (const Bytes& other : {Bytes(), Bytes(&file[0], &file[HotLengthAt - 1]), Bytes(&file[0], &file[HotAt + 9]),
                               Patched(file, HeaderVersionAt, 2), Patched(file, StorageVersionAt, 2),
                               Patched(file, HotLengthAt, -1), Patched(file, HotAt, -1)}) {
        EXPECT_FALSE(GhostStorage::ReadInfoFromStream(other));
        EXPECT_FALSE(GhostStorage::ReadFromStream(other));
    }
    // 0xFF begins a tag whose next byte is missing, so this is no protobuf message and reads as
    // none. A message that parses but has bad columns throws FormatError instead.
    EXPECT_FALSE(GhostStorage::ReadFromStream(WithCold({0xFF})));
}

TEST(GhostStorage, AnExactReadRefusesBytesAfterTheLastMessage) {
    const Bytes file = Write(SampleGhost());
    const auto lengthAt = [&file](size_t offset) {
        return FromLittleEndian<int32_t>(ByteView(file).subspan(offset).first<4>());
    };
    Bytes afterTheFile = file;
    afterTheFile.push_back(0);
    // Unpacked, the block holds one byte beyond the inputs' message.
    Bytes afterTheInputs =
        Patched(Patched(file, ColdUnpackedAt, lengthAt(ColdUnpackedAt) + 1), ColdPackedAt, lengthAt(ColdPackedAt) + 1);
    // Both sizes were raised by one to cover this byte, so it belongs to the Cold block, and only
    // a check behind the inputs' message can find it.
    afterTheInputs.push_back(0);

    EXPECT_EQ(GhostStorage::ReadExactly(file), SampleGhost());
    EXPECT_EQ(GhostStorage::ReadExactly(Write(SampleGhost(), CompressionCodec::LZ4Fast())), SampleGhost());
    for (const Bytes& padded : {afterTheFile, afterTheInputs}) {
        EXPECT_FALSE(GhostStorage::ReadExactly(padded));
        EXPECT_EQ(GhostStorage::ReadFromStream(padded), SampleGhost());
    }
}

TEST(GhostStorage, DamagedInputsAreAnErrorButTheGhostIsStillListed) {
    const test::HookCapture hooks;
    const Bytes file = Write(SampleGhost());
    // In the hand-written messages 0x08, 0x10, 0x18 and 0x22 open fields 1 to 4, and a missing one
    // is the damage. The last message gives steering as 0x80, 1, the varint for 128, one more than
    // a signed byte holds.
    const std::pair<const char*, Bytes> cases[] = {
        {"cut off", Bytes(file.begin(), file.end() - 1)},
        {"2 GiB claimed", Patched(file, ColdPackedAt, INT32_MAX)},
        {"negative length", Patched(file, ColdPackedAt, -1)},
        {"unknown codec", Patched(file, CodecAt, 0)},
        {"no steps", WithCold({})},
        {"no throttle", WithCold({0x08, 1, 0x18, 0, 0x22, 1, 0})},
        {"no rewinds", WithCold({0x08, 1, 0x10, 0, 0x22, 1, 0})},
        {"no keys", WithCold({0x08, 1, 0x10, 0, 0x18, 0})},
        {"steering beyond a byte", WithCold({0x08, 0x80, 1, 0x10, 0, 0x18, 0, 0x22, 1, 0})},
    };
    for (const auto& [damage, bytes] : cases) {
        EXPECT_THROW(GhostStorage::ReadFromStream(bytes), FormatError) << damage;
        // The info is complete before the Cold block begins, so damage to the inputs doesn't reach
        // it.
        EXPECT_EQ(GhostStorage::ReadInfoFromStream(bytes).value().Result, SampleGhost().Result()) << damage;
    }
    // The messages without throttle, rewinds or keys report through the hook before they throw;
    // the other cases only throw.
    EXPECT_EQ(hooks.Failures.size(), 3u) << "one for each short column";
}

} // namespace
} // namespace vellora
