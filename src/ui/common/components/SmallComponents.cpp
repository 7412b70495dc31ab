/*
 * Small independent components that act on the widget of their own object, and a helper that
 * builds an object from a template.
 */
#include "ui/common/components/SmallComponents.h"

#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/controls/Toggle.h"

namespace vellora {

void ToggleCallbackHelper::OnCreate() {
    if (auto* toggle = Object().Get<engine::Toggle>()) {
        WhileAlive(toggle->ValueChanged.Subscribe(*this, &ToggleCallbackHelper::OnToggleValueChanged));
    }
}

void WidgetSwitcher::SetActiveWidget(engine::Widget* widget) {
    const engine::Ref<engine::Widget> wanted(widget);
    // Null passes this check on purpose: it matches no widget below, so all of them are hidden.
    if (wanted && std::find(widgets.begin(), widgets.end(), wanted) == widgets.end()) {
        return;
    }
    activeWidget = wanted;
    for (const auto& each : widgets) {
        if (each) {
            each->SetShown(each == activeWidget);
        }
    }
}

void ContinuousRotation::OnFixedStep() {
    if (auto* widget = Object().Get<engine::Widget>()) {
        // The remainder keeps the angle from growing without end. At 75 degrees per second, a step
        // of 0.02 seconds turns 0 into -1.5.
        widget->SetRotation(std::fmod(widget->Rotation() - speed * GetTime().Delta, 360.0f));
    }
}

void AspectRatioToScreen::OnEnable() {
    const engine::Vector2 screen = Use<engine::WidgetSystem>().ScreenSize();
    // A width of zero would divide by zero. A screen of 1920 by 1080 gives 0.5625.
    if (auto* widget = Object().Get<engine::Widget>(); widget && screen.x > 0.0f) {
        widget->SetAspectRatio(screen.y / screen.x);
    }
}

void ScrollbarController::OnStart() {
    m_Scrollbar = Object().Get<engine::Scrollbar>();
}

void ScrollbarController::OnEnable() {
    // The bar is looked up in OnStart, so an enable before that changes nothing.
    if (m_Scrollbar) {
        m_Scrollbar->SetValue(m_ScrollbarDefaultValue);
    }
}

engine::SceneObject* UiUtils::InstantiateDynamicUi(const engine::Template& build, engine::SceneObject& parent,
                                                   std::string name) {
    return build ? &parent.Instantiate(std::move(name), build) : nullptr;
}

} // namespace vellora
