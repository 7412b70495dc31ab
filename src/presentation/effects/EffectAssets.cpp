/*
 * Registers the celebration graph's file under its address, with a callback that parses the file's
 * text into a shared `ScriptGraph`.
 */
#include "presentation/effects/EffectAssets.h"

#include "engine/assets/Assets.h"
#include "engine/effects/graph/ScriptMachine.h"

namespace vellora {

void RegisterGraphs(engine::Assets& assets, const std::filesystem::path& contentFolder) {
    using engine::ScriptGraph;
    assets.RegisterFile<ScriptGraph>(
        CelebrationGraphAddress, contentFolder / "graphs/celebration.toml",
        [](const std::string& text) { return std::make_shared<ScriptGraph>(ScriptGraph::Parse(text)); });
}

} // namespace vellora
