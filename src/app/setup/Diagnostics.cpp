#include "app/setup/Setup.h"
#include "base/Console.h"
#include "base/Files.h"
#include "base/SimulationHooks.h"
#include "base/WriteFailures.h"
#include "engine/render/Renderer.h"
#include "framework/BuildInformation.h"
#include "framework/logging/Assert.h"
#include "framework/logging/LogSaver.h"
#include "framework/logging/Logging.h"
#include "framework/tracks/DMathUtil.h"
#include "framework/util/Global.h"

#include <fmt/format.h>

namespace vellora {
namespace {

/// Connects the deterministic core to the game's log while it lives.
class GlobalInitializer {
public:
    explicit GlobalInitializer(engine::DebugLines& lines) {
        Simulation::Global::Init({
            .LogError = [](std::string_view message) { Korvel::Log::Error(message); },
            .AssertBool = [](bool condition) { Assert::That(condition); },
            .AssertString = [](std::string_view message) { Infrastructure::Global::Assert(false, message); },
            .AssertFail =
                [](std::string_view message, std::span<const std::string> arguments) {
                    Assert::Fail(fmt::format("{} [{}]", message, fmt::join(arguments, ", ")));
                },
            .AssertThat = [](bool condition) { return Assert::That(condition); },
            .DrawLine =
                [&lines](const DVector3& start, const DVector3& end, const DVector3& color, const F64& seconds) {
                    if constexpr (!BuildInformation::IsRetailBuild) {
                        lines.Line(DMathUtil::GetVector3(start), DMathUtil::GetVector3(end),
                                   {color.X.Float(), color.Y.Float(), color.Z.Float()}, seconds.Float());
                    }
                },
        });
    }

    ~GlobalInitializer() { Simulation::Global::Init({}); }
};

struct HostLogCapture {
    Console::Listener Listener = Korvel::Log::Instance().CaptureHostLog();
};

/// What writes that the process did not live to finish left in the player's folders. Earlier builds named the
/// temporary files after the inventory and the preferences alone. This process is the only one of the game on these
/// folders, and none of its own writes is under way yet. The cache's are the largest: a race's screenshot is some
/// megabytes. The shared pictures in the player's documents are left alone, as others may write there.
void SweepCutOffSaves(const engine::Folders& folders) {
    const std::size_t removed = RemoveTemporaryFiles(folders.AppData, {"inventory"}) +
                                RemoveTemporaryFiles(folders.AppData / "downloads" / "ghosts") +
                                RemoveTemporaryFiles(folders.Settings, {"preferences"}) +
                                RemoveTemporaryFiles(folders.Cache) +
                                RemoveTemporaryFiles(folders.Cache / "content" / "items");
    if (removed > 0) {
        Console::Info("Removed {} files of saves that were cut off", removed);
    }
}

} // namespace

void SetUpDiagnostics(Composition& game) {
    game.Provide<WriteFailures>();
    SweepCutOffSaves(game.Use<engine::Folders>());
    if constexpr (!BuildInformation::IsRetailBuild) {
        game.Make<LogSaver>(game.Use<engine::Folders>().AppData, game.Use<engine::Clock>());
    }
    game.Make<HostLogCapture>();
    game.Make<GlobalInitializer>(game.Use<engine::Renderer>().Lines);
    BuildInformation::LogBuildInformation();
}

} // namespace vellora
