/*
 * Makes the pieces that tutorial cards share: the card with its progress marks and title, and the
 * line that tells the player how to go on.
 */
#include "ui/tutorial/TutorialParts.h"

#include "ui/common/Kit.h"
#include "ui/race/controls/ControlPanels.h"

namespace vellora {

engine::Box& StepCard(Parent parent, int step, int stepCount, LocalizedString title) {
    auto& card = Card(parent);
    card.SetWidth(656.0f).SetPadding(48.0f).SetSpacing(Theme::Wide);
    // Both colours of the fill are made opaque. The second one is optional, so Card has to have
    // set it.
    card.Style.Fill.A = card.Style.FadeTo->A = 1.0f;
    auto& marks = Row(card, Theme::Tight);
    for (int mark = 0; mark < stepCount; ++mark) {
        // For step 1 of 4, mark 0 is muted as done, mark 1 has the accent colour, and marks 2 and
        // 3 are still plain.
        const engine::Color color = mark == step ? Theme::Accent : mark < step ? Theme::Muted : Theme::Line;
        Panel(marks, {.Fill = color, .Radius = 3, .Slant = Theme::Slant}, "Mark").SetSize(56.0f, 12.0f);
    }
    Label(card, std::move(title), Theme::TitleText.Sized(52.0f));
    return card;
}

engine::Widget& Prompt(Parent card, LocalizedString text) {
    auto& row = Named("Prompt", Row(card, Theme::Tight));
    Icon(row, "chevron-double-right", Theme::IconSize, Theme::Accent);
    Label(row, std::move(text), Theme::ButtonText.Tinted(Theme::Accent));
    return row;
}

LocalizedString GoOnText(Parent parent) {
    return Text(NamesKeys(parent) ? "Rewind Tutorial: Any Key" : "Rewind Tutorial: Tap");
}

} // namespace vellora
