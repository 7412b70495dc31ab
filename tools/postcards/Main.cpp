// Renders the tracks' pictures for the menus, and the racer's views for working on the scenery by eye.

#include "base/Console.h"
#include "base/Files.h"
#include "base/StandardOptions.h"
#include "engine/Application.h"
#include "engine/platform/VirtualPlatform.h"
#include "framework/tracks/TrackAssets.h"
#include "framework/tracks/course/Course.h"
#include "presentation/scenery/CourseScenery.h"
#include "presentation/scenery/Postcards.h"
#include "presentation/scenery/Viewpoints.h"
#include "presentation/scenery/props/Gates.h"

namespace {

using namespace vellora;
using namespace vellora::engine;

constexpr const char* Usage = R"(usage: vellora-postcards                       renews content/postcards
       vellora-postcards TRACK METRES FILE.png  shows the racer's view that far down a track
       vellora-postcards --help | --version     shows this, or the version
)";

// Holds an application on a virtual platform and the shipped tracks, and photographs one course at
// a time. The public methods choose the track, viewpoint, picture size and file, and Save does the
// rest.
class Tour {
public:
    Tour() { RegisterTrackAssets(world.Use<Assets>(), tracks, folders.Content()); }

    void SavePostcards() {
        for (const TrackIdentifier& track : tracks.TrackIdentifiers()) {
            Save(track, PostcardShot, {800, 500}, folders.Content() / PostcardLocation(track.TrackName));
        }
    }

    void SaveView(const std::string& trackName, float distance, const std::filesystem::path& file) {
        const TrackIdentifier* track = tracks.FindIdentifierForTrackName(trackName);
        if (!track) {
            throw std::runtime_error("there is no track named " + trackName);
        }
        Save(
            *track, [distance](const Course& course) { return ChaseShot(course, distance); }, {1280, 720}, file);
    }

private:
    // Everything that is built for the course hangs under one scene object, so destroying that
    // object clears the world for the next track. The viewpoint is a function because it can be
    // worked out only once the course is loaded.
    void Save(const TrackIdentifier& track, const std::function<CameraShot(const Course&)>& viewpoint, PixelSize size,
              const std::filesystem::path& file) {
        const auto course = world.Use<Assets>().LoadNow<Course>(track.TrackReference).Result();
        if (!course) {
            throw std::runtime_error("the course is missing");
        }
        SceneObject& scene = world.Permanent().CreateChild(track.TrackName);
        BuildScenery(scene, *course);
        BuildGates(scene, *course);
        const Image picture = Photograph(world, viewpoint(*course), size).value();
        // The result is true when writing failed. Only the extension ".jpg" selects JPEG, and any
        // other name gets PNG data.
        if (WriteFileAtomically(file, file.extension() == ".jpg" ? picture.EncodeJpeg(92) : picture.EncodePng())) {
            throw std::runtime_error(file.string() + " cannot be written");
        }
        // The step runs a frame after the scene is destroyed and before SavePostcards goes on to
        // the next track.
        scene.DestroyNow();
        application.Step();
    }

    /// Keeps the player's preferences out of it.
    static Folders WithoutSettings(Folders folders) {
        folders.Settings = folders.Cache / "postcards";
        return folders;
    }

    // The order of these members matters: tracks and application are both made from folders, and
    // world refers to the application.
    Folders folders = WithoutSettings(Folders::ForCurrentUser("vellora"));
    TrackList tracks = TrackList::Shipped(folders.Content()).value();
    // The platform's 16 by 16 pixels are not the size of the pictures, which Save passes to
    // Photograph.
    Application application{{std::make_unique<VirtualPlatform>(PixelSize{16, 16}, true), folders}};
    World& world = application.GetWorld();
};

} // namespace

int main(int argc, char** argv) {
    if (const auto answered = AnswerStandardOption(argc, argv, "vellora-postcards", Usage)) {
        return *answered;
    }
    // argc includes the program's name, so 1 means no arguments and 4 means TRACK, METRES and
    // FILE.
    if (argc != 1 && argc != 4) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        // The Tour is created inside the try block, so a failure while it loads the tracks or
        // starts the application is reported like one while it takes a picture. METRES that is not
        // a number also ends up there, because std::stof throws.
        argc == 1 ? Tour().SavePostcards() : Tour().SaveView(argv[1], std::stof(argv[2]), argv[3]);
        return 0;
    } catch (...) {
        Console::ReportCurrentException("vellora-postcards");
        return 1;
    }
}
