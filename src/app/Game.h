#pragma once

#include "app/Composition.h"

namespace vellora {

/// The whole game on one application: `main` runs it in a window, and the journeys on a virtual screen.
/// Only one can exist at a time.
class Game {
public:
    /// Start-up begins at once and goes on over the first frames. Throws when the installed content is unusable.
    explicit Game(engine::ApplicationSetup setup, std::vector<std::string> commandLine = {});
    ~Game();

    engine::Application& App() { return application; }
    Composition& Parts() { return composition; }

private:
    engine::Application application;
    Composition composition;
};

} // namespace vellora
