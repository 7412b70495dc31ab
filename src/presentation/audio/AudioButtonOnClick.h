#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/widgets/controls/Button.h"
#include "presentation/audio/AudioEventEmitter.h"

namespace vellora {

/// Plays the emitter on its object when the button on that object is clicked, on top of the usual click.
class AudioButtonOnClick : public engine::Component {
protected:
    virtual void OnButtonClicked() { emitter->Play(); }

private:
    void OnStart() override {
        emitter = Object().Get<AudioEventEmitter>();
        const engine::Ref<engine::Button> button = Object().Get<engine::Button>();
        WhileAlive(button->Clicked.Subscribe(*this, &AudioButtonOnClick::OnButtonClicked));
    }

    engine::Ref<AudioEventEmitter> emitter;
};

/// Gives a button a sound that plays to its end even if the click closes the screen.
inline void AddClickSound(engine::Button& button, std::string_view event) {
    button.Object().Add<AudioEventEmitter>(event).fireAndForget = true;
    button.Object().Add<AudioButtonOnClick>();
}

} // namespace vellora
