/*
 * Turns arrow keys or two held screen areas into throttle and steering values. Touch events update
 * the fingers as they come, and the frame update then reads whichever source applies.
 */
#include "race/controls/RaceControl.h"

namespace vellora {

using engine::Key;

bool Finger::UpdateTouch(const engine::PointerEvent& touch, engine::Vector2 screenSize) {
    // The lower edges belong to the area and the upper ones do not, so areas that share an edge
    // never both take the same touch.
    const bool isInside =
        glm::all(glm::greaterThanEqual(touch.Position, RectMin) && glm::lessThan(touch.Position, RectMax));
    if (touch.Id != Id && !(touch.Phase == engine::PointerPhase::Down && isInside)) {
        return false;
    }
    Id = touch.Id;
    ScreenPos = touch.Position;
    Position = touch.Position / screenSize;
    return true;
}

bool Finger::OnEnded(int fingerId) {
    if (!IsDown() || fingerId != Id) {
        return false;
    }
    Id = NotPressed;
    return true;
}

void RaceControl::FingerEnded(int fingerId) {
    BrakeFinger.OnEnded(fingerId);
    ThrottleFinger.OnEnded(fingerId);
}

void RaceControl::UpdateTouch(const engine::PointerEvent& touch, engine::Vector2 screenSize) {
    BrakeFinger.UpdateTouch(touch, screenSize);
    ThrottleFinger.UpdateTouch(touch, screenSize);
}

void RaceControl::Update(const engine::Input* keyboard) {
    // Outputs start afresh each frame. Without a keyboard the automatic throttle stands unless a
    // finger overrides it; with one, UpdateDesktop always replaces it.
    mThrottle = mAutoThrottle ? 1 : 0;
    mSteerDigital = 0;
    InputControl::Update(keyboard);
}

void RaceControl::UpdateDesktop(const engine::Input& keyboard) {
    mSteerDigital = keyboard.IsHeld(Key::Left) ? -1 : keyboard.IsHeld(Key::Right) ? 1 : 0;
    mThrottle = keyboard.IsHeld(Key::Up) ? 1 : keyboard.IsHeld(Key::Down) ? -1 : 0;
}

void RaceControl::UpdateMobile() {
    // The brake wins when both areas are held.
    if (BrakeFinger.IsDown()) {
        mThrottle = -1;
    } else if (ThrottleFinger.IsDown()) {
        mThrottle = 1;
    }
}

} // namespace vellora
