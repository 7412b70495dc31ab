/*
 * Holds the building blocks that the account screens share: the screen of a phase, the error box
 * under a card, a captioned form field, a message with an icon, and labels with policy links. The
 * helpers return what they create where a caller has more to connect.
 */
#include "ui/account/views/AccountViews.h"

#include "ui/account/handlers/ComplianceHandlers.h"

namespace vellora {

engine::Canvas& AccountScreen(Parent root, GamePhase phase) {
    return Screen(root, std::string(phase.Name), {phase}, ScreenLayer::Dialog);
}

ErrorContainer& ErrorBoxBelow(engine::Widget& card) {
    auto& error = ErrorBox(card);
    auto& box = *error.Object().Get<engine::Box>();
    // A quarter of the way from Night to Bad.
    box.SetColor(engine::Lerp(Theme::Night, Theme::Bad, 0.25f));
    // Anchored to both bottom corners with its pivot at the top, the box spans the card's width
    // and starts one Gap below its edge.
    box.SetAnchors(Anchor::BottomLeft, Anchor::BottomRight).SetPivot(Anchor::Top).SetPosition({0.0f, -Theme::Gap});
    return error;
}

InputFieldHandler& FormField(Parent form, const std::string& name, const BaseAuthHandler& action,
                             FieldValidator validate) {
    auto& row = Row(form);
    Caption(row, Text("Field: " + name)).SetWidth(176.0f);
    auto& field = ValidatedField(row, name, Text("Field: " + name + " Hint"));
    field.InputField().SetGrow();
    // Copied now, so the action must already have its error container; ActionCard sets it in its
    // constructor.
    field.errorContainer = action.errorContainer;
    field.onValidate.Subscribe(validate).Detach();
    return field;
}

void Message(Parent parent, LocalizedString text, std::string icon, engine::Color color) {
    auto& row = Row(parent, 32.0f);
    Icon(row, std::move(icon), 96.0f, color);
    Body(row, std::move(text)).SetGrow();
}

PolicyLinkHandler& WithPolicyLinks(engine::Label& label) {
    // The handler is returned so that callers can also give it a toggle or a phase to set.
    return label.SetMarkup(true).Object().Add<PolicyLinkHandler>();
}

} // namespace vellora
