/*
 * Carries an account action from its start to the next screen. BeginAction shows the busy screen
 * and gives the operation its callback, which leads through OnFinished and a delay to Conclude,
 * and from there to the success phase or, by way of Fail, back to the action's own screen.
 */
#include "ui/account/handlers/BaseAuthHandler.h"

#include "engine/tasks/Waits.h"
#include "framework/Systems.h"
#include "framework/util/Lists.h"
#include "services/Services.h"

namespace vellora {

void BaseAuthHandler::Reset() {
    HideError();
}

void BaseAuthHandler::OnCancel() {
    // Does nothing unless a derived class has replaced TaskToCancel, which starts without a stop
    // state.
    TaskToCancel.request_stop();
    Cancelled = true;
    SwitchTo(phaseOnError);
}

void BaseAuthHandler::OnFinished(const ServiceResponse& response) {
    WhileAlive(ConcludeLater(response));
}

IAuthentication& BaseAuthHandler::Authentication() {
    return Systems::Get().Services->Backend().Authentication();
}

void BaseAuthHandler::Validate(bool isValid, ServiceError otherwise, const InputFieldHandler::Verdict& callback) {
    if (callback) {
        callback(isValid ? ServiceError::None : otherwise);
    }
}

void BaseAuthHandler::MarkOn(const engine::Ref<InputFieldHandler>& field, const ServiceResponse& response,
                             std::initializer_list<ServiceError> errors) {
    if (field && Misc::Contains(errors, response.ErrorCode)) {
        field->SetValid(response.ErrorCode);
    }
}

void BaseAuthHandler::OnStart() {
    Reset();
    GamePhases& machine = *Systems::Get().GetGamePhasesFor(phaseOnError.MetaPhase);
    WhileAlive(machine.OnPhaseEnding.Subscribe([this](std::optional<GamePhase> ending, GamePhase next) {
        // Coming back from the busy screen must not reset, or the error just shown and the marks
        // on the fields would be gone before the player sees them.
        if (next == phaseOnError && ending != phaseWhileBusy) {
            Reset();
        }
    }));
}

IAuthentication::OnFinished BaseAuthHandler::BeginAction() {
    HideError();
    SwitchTo(phaseWhileBusy);
    // The answer may come after this handler is destroyed, and is then dropped.
    return [self = engine::Ref(*this)](const ServiceResponse& response) {
        if (self) {
            self->OnFinished(response);
        }
    };
}

void BaseAuthHandler::Conclude(const ServiceResponse& response) {
    // In developer offline mode a failed answer also leads to the success phase.
    if (response.Success || Systems::Get().Config.DeveloperOfflineMode.BoolValue()) {
        SwitchTo(phaseOnSuccess);
    } else {
        Fail(response.ErrorCode);
    }
}

void BaseAuthHandler::Fail(ServiceError error) {
    if (errorContainer) {
        errorContainer->ShowError(error);
    }
    SwitchTo(phaseOnError);
}

void BaseAuthHandler::SwitchTo(GamePhase phase) {
    if (!phases) {
        phases.emplace(Systems::Get());
    }
    phases->Request(phase);
}

// Takes a copy of the response, because the caller's may be gone by the time the wait is over.
engine::Task<> BaseAuthHandler::ConcludeLater(ServiceResponse response) {
    co_await engine::RealSeconds(AnswerDelaySeconds);
    Conclude(response);
}

void BaseAuthHandler::HideError() {
    if (errorContainer) {
        errorContainer->Hide();
    }
}

} // namespace vellora
