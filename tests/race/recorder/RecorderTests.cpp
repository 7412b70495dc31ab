/*
 * Records values into a stream, replays them and verifies them, first with a whole race and then
 * with a bare recorder. A race is run once per mode over one shared stream, and the positions,
 * mismatches and errors of the passes are compared. The later tests cover files, damaged data and
 * calls that do not suit the mode.
 */
#include "race/RaceRig.h"
#include "race/recorder/DaReManager.h"

#include <gmock/gmock.h>

namespace vellora::Recording {
namespace {

using testing::IsEmpty;

std::vector<std::shared_ptr<Stream>> EachKind() {
    return {Stream::create(Stream::Type::JSON), Stream::create(Stream::Type::ZORVIN_BINARY),
            Stream::create(Stream::Type::ZORVIN_JSON), std::make_shared<BsonStream>()};
}

struct Pass {
    std::vector<DVector3> Positions;
    int Mismatches = 0;
    std::vector<std::string> Errors;
};

/// Four seconds of a race, with the skier's position handed to the recorder between the race's own values.
Pass Race(Mode mode, std::shared_ptr<Stream> stream, std::optional<int> nudgedStep = {}) {
    test::RaceRig rig;
    DaRes& recorders = rig.World.Shared<DaRes>();
    // Mode and stream are set before Load, so that they are in place when the race begins.
    recorders.RaceMode = mode;
    recorders.RaceStream = std::move(stream);
    rig.Load();
    rig.Flow->StartRace(false);
    Pass pass;
    for (int step = 0; step < 240; ++step) {
        rig.Host->SingleStep();
        DVector3& position = pass.Positions.emplace_back();
        pass.Mismatches += !recorders.input.process(position, [&] {
            DVector3 computed = rig.Host->GetCurrentPlayerData().Position;
            // An empty nudgedStep equals no int, so nothing is added. Otherwise just the copy
            // handed to the recorder moves, by one raw unit, and not the skier himself, so one
            // nudge gives one mismatch and the later steps agree again.
            computed.Y.Raw += step == nudgedStep;
            return computed;
        });
    }
    pass.Errors = recorders.input.end()->Messages;
    return pass;
}

TEST(Recorder, RecordsReplaysAndVerifiesARaceInEachKindOfStream) {
    for (const auto& stream : EachKind()) {
        SCOPED_TRACE(stream->fileExtension());
        // The recording has to come first, since the other two passes read what it wrote to the
        // same stream.
        const Pass recorded = Race(Mode::RECORD, stream);
        const Pass replayed = Race(Mode::REPLAY, stream);
        const Pass changed = Race(Mode::VERIFY, stream, 200);

        // With a skier that stood still, the comparison of positions below would prove little.
        EXPECT_NE(recorded.Positions.front(), recorded.Positions.back());
        EXPECT_EQ(replayed.Positions, recorded.Positions);
        EXPECT_THAT(replayed.Errors, IsEmpty());
        // A mismatch is told by the result of process and is not listed as an error.
        EXPECT_EQ(changed.Mismatches, 1);
        EXPECT_THAT(changed.Errors, IsEmpty());

        stream->rewind();
        // Reads the stream by hand: the race's own values stand before the first position, and in
        // this order.
        EXPECT_EQ(stream->read().As<F64>()->Raw, 71582792);
        EXPECT_EQ(stream->read().As<std::string>(), "StepPhysics 0");
    }
}

TEST(Recorder, AFileReadsBackAndADamagedOneIsAnError) {
    const test::TemporaryFolder folder;
    const std::string name = folder.Path() / "run";
    for (const auto type : {Stream::Type::JSON, Stream::Type::ZORVIN_BINARY, Stream::Type::ZORVIN_JSON}) {
        DaRe recorder;
        recorder.start(Mode::RECORD, type);
        recorder.record(std::string("two\nlines"));
        recorder.record(std::optional<int>());
        recorder.record(0.1);
        recorder.end();
        ASSERT_TRUE(recorder.stream->saveToFile(name));

        const auto loaded = Stream::create(type);
        ASSERT_TRUE(loaded->loadFromFile(name));
        std::string text;
        // Starts out filled, so that replay has to empty it.
        std::optional<int> nothing = 5;
        double number = 0;
        recorder.start(Mode::REPLAY, loaded);
        // Values are read in the order they were recorded, and the line break and 0.1 have to come
        // back exactly.
        EXPECT_TRUE(recorder.replay(text) && recorder.replay(nothing) && recorder.replay(number));
        EXPECT_EQ(std::tie(text, nothing, number), std::tuple("two\nlines", std::nullopt, 0.1));
        EXPECT_THAT(recorder.end()->Messages, IsEmpty());

        // Nine bytes are too few for the recording, so the first replay fails, and the error also
        // switches the recorder off.
        loaded->load(ByteView(*loaded->save()).first(9));
        recorder.start(Mode::REPLAY, loaded);
        EXPECT_FALSE(recorder.replay(text));
        EXPECT_TRUE(recorder.hadError && !recorder.isEnabled());
    }
}

TEST(Recorder, MisuseIsListed) {
    const auto errorsOf = [](const std::function<void(DaRe&, int&)>& misuse) {
        DaRe recorder;
        int value = 7;
        recorder.start(Mode::RECORD, Stream::Type::JSON);
        recorder.record(value);
        recorder.end();
        // No stream is passed, so the replay reads what has just been recorded.
        recorder.start(Mode::REPLAY);
        misuse(recorder, value);
        return recorder.end()->ToString();
    };
    bool flag = false;
    EXPECT_EQ(errorsOf([](DaRe&, int&) {}), "There's data in the data stream after processing ended.");
    EXPECT_EQ(errorsOf([](DaRe& r, int& v) { r.replay(v) && r.replay(v); }), "Read past end of data stream");
    // The recorded value stays unread here too, but after the first error no further one is
    // listed.
    EXPECT_EQ(errorsOf([](DaRe& r, int& v) { r.record(v); }), "Recording during replay is not possible.");
    EXPECT_EQ(errorsOf([&](DaRe& r, int&) { r.replay(flag); }), "Object mismatch @[1]");
    EXPECT_EQ(errorsOf([](DaRe& r, int& v) {
                  // No stream type has the value 9, so there is no stream, and the use of it that
                  // follows is what gets listed.
                  r.start(Mode::RECORD, static_cast<Stream::Type>(9));
                  r.process(v);
              }),
              "Stream is null");
}

} // namespace
} // namespace vellora::Recording
