#include "app/setup/Setup.h"
#include "base/SimulationHooks.h"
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

} // namespace

void SetUpDiagnostics(Composition& game) {
    if constexpr (!BuildInformation::IsRetailBuild) {
        game.Make<LogSaver>(game.Use<engine::Folders>().AppData, game.Use<engine::Clock>());
    }
    game.Make<HostLogCapture>();
    game.Make<GlobalInitializer>(game.Use<engine::Renderer>().Lines);
    BuildInformation::LogBuildInformation();
}

} // namespace vellora
