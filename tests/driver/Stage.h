#pragma once

#include "driver/Driver.h"
#include "support/ErrorCapture.h"

namespace vellora::test {

/// An empty application in a temporary home, and its driver: for tests that build a few widgets of their own.
struct Stage {
    explicit Stage(engine::PixelSize size = {1280, 720}, bool drawing = false)
        : App(VirtualSetup(Home.Path(), size, drawing)) {}

    ErrorCapture Errors;
    TemporaryFolder Home;
    engine::Application App;
    engine::SceneObject& Root = App.GetWorld().Permanent();
    Driver Player{App};
};

} // namespace vellora::test
