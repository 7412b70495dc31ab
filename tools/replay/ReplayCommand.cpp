/*
 * Maps the command line to one of the replay tools and returns the exit code with the text to
 * print, 0 for success, 1 for a failure and 2 for wrong usage. Dispatch does the work and lets
 * exceptions through, and RunCommand turns them into messages.
 */
#include "replay/ReplayCommand.h"

#include "base/SimulationHooks.h"
#include "playback/TrackFolder.h"
#include "replay/DynamicsScene.h"
#include "replay/MathCases.h"
#include "replay/Replay.h"
#include "replay/Words.h"

#include <algorithm>

namespace vellora::replay {
namespace {

constexpr const char* Usage = R"(Usage: vellora-replay math FILE             evaluate each line's operation
       vellora-replay trace TRACKDIR RUN    print the state and the events after each step
       vellora-replay result TRACKDIR RUN   print the race record
       vellora-replay scene                 print the poses in the built-in rigid-body scene

       vellora-replay --help | --version    print this, or the version

TRACKDIR holds a track's four physics files and its track.json. RUN is an input list or a .ghost file.
)";

/// A loader logs why it fails, and tells its caller only that it did.
class LoggedReason {
public:
    // The hook captures this, so the object must stay where it is, which is why it cannot be
    // copied, and the destructor replaces the hooks before the object goes. Each new message
    // overwrites the one before, and its leading space lets Failure's caller append it directly.
    LoggedReason() {
        Simulation::Global::Init(
            {.LogError = [this](std::string_view message) { Text = fmt::format(" {}", message); }});
    }
    ~LoggedReason() { Simulation::Global::Init({}); }
    LoggedReason(const LoggedReason&) = delete;
    LoggedReason& operator=(const LoggedReason&) = delete;

    std::string Text;
};

CommandResult Dispatch(const std::vector<std::string>& arguments) {
    if (arguments.size() == 1 && arguments[0] == "--help") {
        return {0, Usage};
    }
    if (arguments.size() == 1 && arguments[0] == "scene") {
        return {0, TraceDynamicsScene(false)};
    }
    if (arguments.size() == 2 && arguments[0] == "math") {
        return {0, ParseFile(arguments[1], [](ByteView bytes) { return EvaluateMathCases(AsText(bytes)); })};
    }
    if (arguments.size() == 3 && (arguments[0] == "trace" || arguments[0] == "result")) {
        LoadedTrack track = LoadTrackFolder(arguments[1]);
        const RecordedRun run = RecordedRun::Read(arguments[2]);
        return {0, arguments[0] == "trace" ? TraceRun(track, run) : ResultOfRun(track, run)};
    }
    // Reached by an unknown command and also by a known one with the wrong number of arguments.
    return {2, Usage};
}

/// A message may quote a damaged file.
CommandResult Failure(std::string message) {
    // Line breaks and other control characters become spaces, which keeps the message on one line.
    // Taking unsigned char matters: as negative chars, the bytes of UTF-8 letters would count as
    // less than a space and be replaced too.
    std::replace_if(
        message.begin(), message.end(), [](unsigned char c) { return c < ' '; }, ' ');
    return {1, fmt::format("vellora-replay: {}\n", message)};
}

} // namespace

CommandResult RunCommand(const std::vector<std::string>& arguments) {
    // Declared outside the try block so that it still exists in the handlers, where its text is
    // added to the message.
    LoggedReason reason;
    try {
        // std::out_of_range has to be caught first, because it derives from std::exception and the
        // general handler would otherwise take it.
        return Dispatch(arguments);
    } catch (const std::out_of_range&) {
        return Failure("the run needs a point that the track's lane curve does not have");
    } catch (const std::exception& error) {
        return Failure(error.what() + reason.Text);
    }
}

} // namespace vellora::replay
