#pragma once

#include "engine/widgets/Label.h"
#include "ui/common/components/ProgressBar.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

enum class MedalKind { None, Bronze, Silver, Gold };

/// A capsule with a word or a number. `color` tints it and its icon. Change the text through `LabelOf`.
engine::Box& Chip(Parent parent, LocalizedString text, std::string icon = {}, engine::Color color = Theme::Muted);
/// An orange count on the parent's top right corner, or a dot while its text is empty.
engine::Box& Badge(Parent parent, LocalizedString text = {});
/// A key of the keyboard, with a word or else an icon on it.
engine::Box& KeyCap(Parent parent, LocalizedString text, std::string icon = {});

/// `None` is the empty socket of a medal that is still to be won.
engine::Box& MedalDisc(Parent parent, MedalKind kind, float size = 64.0f);
/// Restyles a disc that `MedalDisc` made.
void SetMedal(engine::Box& disc, MedalKind kind);

/// Fills a column's width; in a row, let its track grow.
ProgressBar& Bar(Parent parent, std::string name, engine::Color color = Theme::Accent, float height = 16.0f);
engine::Widget& Spinner(Parent parent, float size = 72.0f);

} // namespace vellora
