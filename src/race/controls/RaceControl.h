#pragma once

#include "engine/input/Input.h"

#include <memory>

// Controls made of fixed screen areas that poll the input. The game's own schemes are built on widgets instead.
namespace vellora {

/// A screen area that one finger, or the mouse, can hold.
struct Finger {
    static constexpr int NotPressed = -1;

    bool IsDown() const { return Id != NotPressed; }
    /// Takes a pointer that goes down inside the area, and follows it from then on.
    bool UpdateTouch(const engine::PointerEvent& touch, engine::Vector2 screenSize);
    /// Whether this finger was the one that ended.
    bool OnEnded(int fingerId);

    std::string Name;
    /// The area's corners, in pixels.
    engine::Vector2 RectMin{0};
    engine::Vector2 RectMax{0};
    int Id = NotPressed;
    engine::Vector2 ScreenPos{0};
    /// 0 to 1 across the screen.
    engine::Vector2 Position{0};
};

class InputControl {
public:
    virtual ~InputControl() = default;

    virtual std::unique_ptr<InputControl> Clone() const = 0;
    virtual void FingerEnded(int fingerId) = 0;
    virtual void UpdateTouch(const engine::PointerEvent& touch, engine::Vector2 screenSize) = 0;
    /// Once a frame; the keyboard is null where there is none.
    virtual void Update(const engine::Input* keyboard) { keyboard ? UpdateDesktop(*keyboard) : UpdateMobile(); }

protected:
    virtual void UpdateDesktop(const engine::Input& keyboard) = 0;
    virtual void UpdateMobile() = 0;
};

/// Arrow keys, or one area to brake and one to tuck.
class RaceControl : public InputControl {
public:
    std::unique_ptr<InputControl> Clone() const override { return std::make_unique<RaceControl>(*this); }
    void FingerEnded(int fingerId) override;
    void UpdateTouch(const engine::PointerEvent& touch, engine::Vector2 screenSize) override;
    void Update(const engine::Input* keyboard) override;

    bool mAutoThrottle = false;
    Finger BrakeFinger{"Brake"};
    Finger ThrottleFinger{"Throttle"};

    /// The outputs, each from -1 to 1.
    float mThrottle = 0;
    float mSteerDigital = 0;

protected:
    void UpdateDesktop(const engine::Input& keyboard) override;
    void UpdateMobile() override;
};

} // namespace vellora
