#include "engine/scene/Component.h"

#include "base/Console.h"
#include "engine/scene/World.h"

namespace vellora::engine {

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

World& Component::GetWorld() const {
    return object->GetWorld();
}

const Time& Component::GetTime() const {
    return GetWorld().GetTime();
}

Facilities& Component::GetFacilities() const {
    return GetWorld();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    EnableOrDisableIfDue();
}

void Component::Destroy() {
    GetWorld().doomedComponents.emplace_back(*this);
}

void Component::DestroyNow() {
    if (std::exchange(dying, true)) {
        return;
    }
    EnableOrDisableIfDue();
    Retire();
    ExpireRefs();
    object->Remove(*this);
}

void Component::WhileEnabled(Connection connection) {
    if (running) {
        enabledConnections += std::move(connection);
    }
}

TaskHandle Component::WhileEnabled(Task<> task) {
    return running ? enabledTasks->Start(std::move(task)) : TaskHandle();
}

void Component::WhileAlive(Connection connection) {
    if (stage != Stage::Destroyed) {
        aliveConnections += std::move(connection);
    }
}

TaskHandle Component::WhileAlive(Task<> task) {
    return stage != Stage::Destroyed ? aliveTasks->Start(std::move(task)) : TaskHandle();
}

bool Component::RunsBefore(const Component* left, const Component* right) {
    return left->order < right->order;
}

void Component::Attach(SceneObject& owner) {
    object = &owner;
    order = {ExecutionOrder(), GetWorld().runner.NextSerial()};
    enabledTasks.emplace(GetWorld().GetScheduler());
    aliveTasks.emplace(GetWorld().GetScheduler());
}

void Component::Call(Callback callback) {
    try {
        (this->*callback)();
    } catch (...) {
        Console::ReportCurrentException(object->Path());
    }
}

void Component::CreateIfDue() {
    if (stage != Stage::Added || dying || !object->IsActiveInHierarchy()) {
        return;
    }
    stage = Stage::Creating;
    Call(&Component::OnCreate);
    if (stage == Stage::Creating) {
        stage = Stage::Created;
    }
}

void Component::EnableOrDisableIfDue() {
    const bool due = stage == Stage::Created && enabled && !dying && object->IsActiveInHierarchy();
    if (due == std::exchange(running, due)) {
        return;
    }
    if (due) {
        GetWorld().runner.Schedule(*this);
        Call(&Component::OnEnable);
    } else {
        enabledConnections.Clear();
        enabledTasks->CancelAll();
        Call(&Component::OnDisable);
    }
}

void Component::Retire() {
    const Stage reached = std::exchange(stage, Stage::Destroyed);
    aliveConnections.Clear();
    aliveTasks->CancelAll();
    if (reached == Stage::Creating || reached == Stage::Created) {
        Call(&Component::OnDestroy);
    }
}

} // namespace vellora::engine
