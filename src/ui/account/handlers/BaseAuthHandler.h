#pragma once

#include "framework/phases/Phases.h"
#include "services/accounts/IAuthentication.h"
#include "services/phases/PhaseRequester.h"
#include "ui/common/components/InputFieldHandler.h"

namespace vellora {

/// The base of every account action: it shows the busy screen while its operation runs, and then the screen that the
/// answer calls for. Its own screen is hidden meanwhile, so all that it waits for outlasts being disabled.
class BaseAuthHandler : public engine::Component {
public:
    /// Keeps a quick answer from making the busy screen flash.
    static constexpr double AnswerDelaySeconds = 1.0;

    /// Forgets the last attempt. It runs whenever the player comes to the screen from elsewhere.
    virtual void Reset();
    virtual void OnCancel();
    virtual void OnFinished(const ServiceResponse& response);

    GamePhase phaseOnSuccess = Phases::Account::Main;
    /// The phase of the action's own screen.
    GamePhase phaseOnError = Phases::Account::Main;
    GamePhase phaseWhileBusy = Phases::Account::Busy;
    engine::Ref<ErrorContainer> errorContainer;

protected:
    static IAuthentication& Authentication();
    static void Validate(bool isValid, ServiceError otherwise, const InputFieldHandler::Verdict& callback);
    /// Marks the field when the answer is one of those errors.
    static void MarkOn(const engine::Ref<InputFieldHandler>& field, const ServiceResponse& response,
                       std::initializer_list<ServiceError> errors);

    void OnStart() override;
    /// Hides the error and shows the busy screen. Gives the callback for the operation.
    IAuthentication::OnFinished BeginAction();
    /// Acts on the answer, once the delay is over.
    virtual void Conclude(const ServiceResponse& response);
    void Fail(ServiceError error);
    void SwitchTo(GamePhase phase);

    bool Cancelled = false;
    std::stop_source TaskToCancel{std::nostopstate};

private:
    engine::Task<> ConcludeLater(ServiceResponse response);
    void HideError();

    std::optional<PhaseRequester> phases;
};

} // namespace vellora
