/*
 * Defines the built-in units and registers them under the titles that stored graphs name. Control
 * enters a unit through its "enter" port, values are read from the inputs at that moment, and an
 * exit is fired to carry on. The string given to each port is the key that graphs use, whatever
 * the member is called.
 */
#include "engine/effects/graph/UnitLibrary.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Waits.h"

namespace vellora::engine {
namespace {

struct IfUnit final : Unit {
    ControlInput Enter{*this, "enter", [this] { (Condition.Read() ? IfTrue : IfFalse).Fire(); }};
    ValueInput<bool> Condition{*this, "Condition"};
    ControlOutput IfTrue{*this, "ifTrue"};
    ControlOutput IfFalse{*this, "ifFalse"};
};

// The duration is read once on entry and lives in the coroutine as a parameter, so later changes
// do not alter a wait that has begun. Each entry starts a Run of its own.
struct WaitUnit final : Unit {
    Task<> Run(float seconds) {
        co_await Seconds(seconds);
        Exit.Fire();
    }

    ControlInput Enter{*this, "enter", [this] { Machine().WhileEnabled(Run(Duration.Read())); }};
    ValueInput<float> Duration{*this, "Seconds"};
    ControlOutput Exit{*this, "exit"};
};

// Both inputs are read for every result, even for Or when the first is already true. Less with 2
// and 3 gives true; Equal compares floats exactly.
template <typename T, typename Operation>
struct LogicUnit final : Unit {
    ValueInput<T> A{*this, "A"};
    ValueInput<T> B{*this, "B"};
    ValueOutput<bool> Result{*this, "Result", [this] { return Operation()(A.Read(), B.Read()); }};
};

struct PlayParticlesUnit final : Unit {
    void Play() {
        const std::string name = Target.Read();
        const SceneObject* object = Machine().Object().Find(name);
        if (!object) {
            throw std::runtime_error("There is no object named " + name + " to play.");
        }
        // An object without particle systems is no error: nothing plays and the exit still fires.
        for (ParticleSystem* system : object->GetAllInChildren<ParticleSystem>()) {
            system->Play();
        }
        Exit.Fire();
    }

    ControlInput Enter{*this, "enter", [this] { Play(); }};
    ValueInput<std::string> Target{*this, "Object"};
    ControlOutput Exit{*this, "exit"};
};

} // namespace

UnitLibrary::UnitLibrary() {
    Add<IfUnit>("If", "Control");
    Add<WaitUnit>("Wait", "Control");
    Add<LogicUnit<float, std::less<>>>("Less", "Logic");
    Add<LogicUnit<float, std::equal_to<>>>("Equal", "Logic");
    Add<LogicUnit<bool, std::logical_or<>>>("Or", "Logic");
    Add<PlayParticlesUnit>("Play Particles", "Effects");
}

const UnitLibrary::Kind* UnitLibrary::Find(std::string_view title) const {
    // The first match wins, so a title that is added twice keeps its first kind. The pointer leads
    // into the vector, and a later Add may invalidate it.
    const auto found =
        std::find_if(kinds.begin(), kinds.end(), [title](const Kind& kind) { return kind.Title == title; });
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace vellora::engine
