#include "driver/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/gpu/Graphics.h"
#include "ui/common/Kit.h"

#include <benchmark/benchmark.h>

namespace vellora {
namespace {

/// As heavy as a screen gets: two cards that cover it, each with a list of fifty entries.
void BuildCrowdedMenu(engine::SceneObject& root) {
    const MenuPage page = Page(Overlay(root, "Menu", ScreenLayer::Menu), Verbatim("Leaderboard"));
    for (int side = 0; side < 2; ++side) {
        auto& list = ScrollList(Card(page.Body, Verbatim("Runs")).SetGrow(), "Runs");
        for (int rank = 0; rank < 50; ++rank) {
            auto& row = TileButton(list, "Run");
            MedalDisc(row, MedalKind::Gold);
            Strong(row, Verbatim("Åsa Lindqvist")).SetGrow();
            Figure(row, "Time").SetText("01:12.480");
        }
    }
    PrimaryButton(page.Footer, "Go", Verbatim("Race"));
}

/// With 0 a frame is input and layout; with 1 it is also drawn, at 1280 by 720.
void CrowdedMenuFrame(benchmark::State& state) {
    const bool drawing = state.range(0) != 0;
    test::Stage stage({1280, 720}, drawing);
    stage.Root.Instantiate("Menu", BuildCrowdedMenu);
    stage.Player.Wait(1.0);
    stage.App.SetDrawsEveryFrame(true);
    engine::Graphics* graphics = stage.App.GetWorld().Use<engine::Renderer>().GetGraphics();
    const auto runFrame = [&] {
        stage.App.Step();
        if (graphics) {
            graphics->Finish();
        }
    };
    runFrame();
    for (auto _ : state) {
        runFrame();
    }
    if (graphics) {
        state.counters["draws"] = graphics->Statistics().Draws;
        state.counters["triangles"] = graphics->Statistics().Triangles;
    }
}
BENCHMARK(CrowdedMenuFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
} // namespace vellora
