#pragma once

#include "engine/widgets/Box.h"

namespace vellora {

class ProgressBar : public engine::Component {
public:
    explicit ProgressBar(engine::Ref<engine::Box> fill = {}) : bar(std::move(fill)) { UpdateUI(); }

    float Progress() const { return progress; }
    /// Limited to 0..1.
    void SetProgress(float value) {
        progress = engine::Clamp01(value);
        UpdateUI();
    }

    void UpdateUI() {
        if (bar) {
            bar->SetFillAmount(progress);
        }
    }

    /// The widget of the bar's own object, for sizing and placing it.
    engine::Widget& Track() const { return *engine::Ref<engine::Widget>(Object().Get<engine::Widget>()); }

private:
    engine::Ref<engine::Box> bar;
    float progress = 0.5f;
};

} // namespace vellora
