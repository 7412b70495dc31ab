#pragma once

#include "ui/common/components/ErrorContainer.h"
#include "ui/common/kit/Screens.h"

namespace vellora {

class AudioEventEmitter;

struct ConfirmationResult {
    /// Closes the pop-up.
    bool Hide = false;
    /// Not shown: the player reads the text of `ErrorCode`.
    std::string Error;
    ServiceError ErrorCode = ServiceError::None;
};

class IConfirmationPopUpHandler {
public:
    /// It is kept alive while its task runs. An empty one just closes the pop-up.
    using Action = std::function<engine::Task<ConfirmationResult>()>;

    virtual void Show() = 0;
    virtual void Show(Action onConfirmation, Action onCancel) = 0;

protected:
    ~IConfirmationPopUpHandler() = default;
};

/// Asks a question, and runs the answer's action behind a busy overlay.
class ConfirmationPopUpHandler : public engine::Component, public IConfirmationPopUpHandler {
public:
    void Show() override { Show(nullptr, nullptr); }
    void Show(Action onConfirmation, Action onCancel) override;
    void Hide();
    void Confirm();
    void Cancel();
    void SetBusy(bool isBusy);

    engine::Ref<engine::SceneObject> busyOverlay;
    engine::Ref<ErrorContainer> errorContainer;
    engine::Ref<AudioEventEmitter> SoundOnConfirm;
    engine::Ref<AudioEventEmitter> SoundOnError;

private:
    void OnStart() override;
    engine::Task<> Run(Action action, bool isConfirmation);
    void Conclude(const ConfirmationResult& result, bool isConfirmation);

    Action _onConfirmation;
    Action _onCancel;
    bool _shouldBeOpen = false;
};

struct ConfirmationCard {
    ConfirmationPopUpHandler& Handler;
    /// A column for the question.
    engine::Widget& Body;
};

/// What confirming does: a confirmation that throws something away is red, and Enter does not press it.
enum class ConfirmationKind { Main, Destructive };

/// A closed pop-up with buttons named "Cancel" and "Confirm", an error box and a busy overlay.
ConfirmationCard ConfirmationPopUp(Parent parent, std::string name, LocalizedString title,
                                   LocalizedString confirmText = LocalizedString("Common: Confirm"),
                                   ConfirmationKind kind = ConfirmationKind::Main);

} // namespace vellora
