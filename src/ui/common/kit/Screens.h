#pragma once

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Transition.h"
#include "engine/widgets/controls/Button.h"
#include "framework/phases/ActiveInPhase.h"
#include "framework/phases/Phases.h"
#include "ui/common/kit/Parent.h"

namespace vellora {

/// What lies over what, from the bottom up.
enum class ScreenLayer { Controls, Hud, Menu, Tutorial, Loading, Dialog, Busy, Debug };

/// An empty canvas that fades in whenever its object is activated.
engine::Canvas& Overlay(Parent parent, std::string name, ScreenLayer layer);

/// An overlay that is shown during those phases. The phase machine waits for the outros of everything in it. Each
/// time it comes into view it reports a screen view under its name.
engine::Canvas& Screen(Parent parent, std::string name, ActiveDuring phases, ScreenLayer layer = ScreenLayer::Menu);

/// Lets the widget arrive from `offset` away whenever it is shown, and leave that way with its screen.
engine::Transition& SlideIn(engine::Widget& widget, engine::Vector2 offset, float delaySeconds = 0.0f);
/// The same, growing from `scale`.
engine::Transition& PopIn(engine::Widget& widget, float scale = 0.92f, float delaySeconds = 0.0f);

/// Darkens what lies behind, and keeps pointers and hotkeys from it.
engine::Box& Dimmer(Parent parent);

/// `Scene` leaves the mountain in view; `Dimmed` is for screens full of text.
enum class Backdrop { Scene, Dimmed };

struct MenuPage {
    engine::Button& Back;
    engine::Label& Title;
    /// A row at the right of the title bar.
    engine::Widget& Corner;
    /// A row that fills the middle of the screen and stretches its children to its height.
    engine::Widget& Body;
    /// A row along the bottom, filled towards the right: the main action comes last.
    engine::Widget& Footer;
};

/// Lays out a screen as a menu: a title bar with the way back, a body and a footer.
MenuPage Page(engine::Canvas& screen, LocalizedString title, Backdrop backdrop = Backdrop::Scene);

struct PopUpCard {
    engine::Box& Card;
    engine::Label& Title;
    /// A column.
    engine::Widget& Body;
    /// A row, filled towards the right: the main action comes last.
    engine::Widget& Buttons;
};

/// Lays out a screen or overlay as a card in the middle, over a dimmer.
PopUpCard PopUp(engine::Canvas& screen, LocalizedString title, float width = Theme::DialogWidth);

/// For `OnClick`: asks the phase's machine for it.
std::function<void()> GoTo(GamePhase phase);

} // namespace vellora
