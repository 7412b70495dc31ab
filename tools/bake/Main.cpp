/*
 * The command line of the baking tool. It answers the standard options first, then picks the
 * content folder and runs one of three commands on it. Whatever the commands throw is caught in
 * one place and printed. The exit code is 0 for success, 1 for a failed command and 2 for
 * arguments that make no command.
 */
#include "bake/Baker.h"
#include "bake/CourseDrawing.h"
#include "bake/Export.h"
#include "base/Console.h"
#include "base/StandardOptions.h"
#include "engine/platform/Folders.h"

namespace {

namespace fs = std::filesystem;
using namespace vellora;

constexpr std::string_view Usage = R"(Usage: vellora-bake [--content FOLDER] COMMAND
  bake         makes the physics files, challengers and track list from the descriptions in FOLDER/tracks
  draw DIR     draws each course's map and height profile as DIR/<name>.svg
  export DIR   writes each baked track, with its challengers, as DIR/<name>/ for vellora-replay
FOLDER is the game's own content unless it is given. --help and --version show this and the version.
)";

// Prints nothing until the whole content is baked, so a course that fails leaves only the error
// message and no partial table.
void BakeAndReport(const fs::path& content) {
    const TrackList tracks = Bake::BakeContent(content);
    for (const Track& track : tracks.AsTracks()) {
        fmt::print("{:<14} bronze {}  silver {}  gold {}\n", track.TrackName, track.BronzeTime.ToString(),
                   track.SilverTime.ToString(), track.GoldTime.ToString());
    }
}

// Works from the descriptions alone, so a course can be looked at before it has been baked.
void Draw(const fs::path& content, const fs::path& target) {
    for (const CourseDescription& description : Bake::ReadDescriptions(content)) {
        Bake::WriteOrThrow(target / (description.TrackName + ".svg"), AsBytes(Bake::DrawCourse(Course(description))));
    }
}

/// False for arguments that make no command.
bool RunCommand(std::span<const std::string_view> arguments) {
    fs::path content = engine::Folders::ForCurrentUser("vellora").Content();
    // The option counts only in front and with a command after it. Given a folder and nothing
    // more, it is left in place, matches no command and leads to the usage text.
    if (arguments.size() > 2 && arguments[0] == "--content") {
        content = arguments[1];
        arguments = arguments.subspan(2);
    }
    if (arguments.size() == 1 && arguments[0] == "bake") {
        BakeAndReport(content);
    } else if (arguments.size() == 2 && arguments[0] == "draw") {
        Draw(content, arguments[1]);
    } else if (arguments.size() == 2 && arguments[0] == "export") {
        Bake::ExportTracks(content, arguments[1]);
    } else {
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (const auto answered = AnswerStandardOption(argc, argv, "vellora-bake", Usage)) {
        return *answered;
    }
    try {
        // The views point into argv, which lasts as long as the program, so nothing needs to be
        // copied.
        if (RunCommand(std::vector<std::string_view>(argv + 1, argv + argc))) {
            return 0;
        }
        fmt::print(stderr, "{}", Usage);
        return 2;
    } catch (const std::exception& error) {
        Console::Error("{}", error.what());
        return 1;
    }
}
