/*
 * Keeps the tree of scene objects and decides when their components come alive, go quiet and die.
 * A change of switch, parent or build state goes through `RefreshActivity`, which first updates
 * the flags of the whole subtree and then runs the component callbacks in order. Destruction marks
 * the subtree, runs its callbacks, expires its `Ref`s and hands ownership to the world's list of
 * dead objects. Parents own their children, and the world owns the roots.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

namespace vellora::engine {
namespace {

template <typename List, typename T>
auto PositionOf(List& owners, const T* owned) {
    return std::find_if(owners.begin(), owners.end(), [owned](const auto& owner) { return owner.get() == owned; });
}

// `owned` must be in the list. The emptied slot is erased before returning, so the list keeps no
// null entry.
template <typename T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    const auto position = PositionOf(owners, owned);
    auto owner = std::move(*position);
    owners.erase(position);
    return owner;
}

} // namespace

// The layer is copied once, so a later change to the parent's does not reach this object. A root
// keeps the defaults: layer 0 and active.
SceneObject::SceneObject(World& owner, SceneObject* parentObject, std::string objectName)
    : world(owner), parent(parentObject), name(std::move(objectName)) {
    if (parent) {
        layer = parent->layer;
        activeInHierarchy = parent->activeInHierarchy;
    }
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void SceneObject::SetLayerRecursively(int value) {
    layer = value;
    for (const auto& child : children) {
        child->SetLayerRecursively(value);
    }
}

void SceneObject::SetActive(bool value) {
    // Below an inactive parent this changes just the switch, as `RefreshActivity` then finds
    // nothing to update.
    if (value != std::exchange(active, value)) {
        RefreshActivity();
    }
}

void SceneObject::Destroy() {
    // Queued as a `Ref`, which reads null if the object is destroyed by other means first.
    world.doomedObjects.emplace_back(*this);
}

void SceneObject::DestroyNow() {
    // `MarkDying` flags the whole subtree, so a callback that destroys this object or one below it
    // again ends here.
    if (dying) {
        return;
    }
    std::vector<SceneObject*> objects;
    std::vector<Component*> doomed;
    MarkDying(objects, doomed);
    std::sort(doomed.begin(), doomed.end(), Component::RunsBefore);
    // Each pass covers the whole subtree before the next begins. `Ref`s are expired after both
    // callback passes, so components can still reach one another through them until then.
    for (Component* component : doomed) {
        component->EnableOrDisableIfDue();
    }
    for (Component* component : doomed) {
        component->Retire();
    }
    for (Component* component : doomed) {
        component->ExpireRefs();
    }
    for (SceneObject* object : objects) {
        object->ExpireRefs();
    }
    // Moved to the world's list instead of deleted, because a method of this object or its
    // components may still be on the stack.
    world.deadObjects.push_back(Detach());
}

void SceneObject::DestroyChildrenNow() {
    // `DestroyNow` takes the child out of `children`, which would upset a loop over the list
    // itself.
    std::vector<SceneObject*> doomed;
    for (const auto& child : children) {
        doomed.push_back(child.get());
    }
    for (SceneObject* child : doomed) {
        child->DestroyNow();
    }
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    // The constructor is private, which rules out `std::make_unique`.
    return *children.emplace_back(new SceneObject(world, this, std::move(childName)));
}

SceneObject& SceneObject::Instantiate(std::string childName, const Template& build) {
    SceneObject& child = CreateChild(std::move(childName));
    child.Build(build);
    return child;
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (dying) {
        return;
    }
    // A root has no parent to leave. `IsWithin` also covers the object itself, so no move can
    // close a loop in the tree.
    if (!parent || newParent.dying || newParent.IsWithin(*this)) {
        throw std::logic_error(Path() + " cannot be moved below " + newParent.Path());
    }
    // `Detach` clears `parent`, so the new one is set afterwards. Moving below the current parent
    // just makes the object the last child. The layer stays as it was.
    newParent.children.push_back(Detach());
    parent = &newParent;
    transform.Invalidate();
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(PositionOf(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (parent) {
        auto& siblings = parent->children;
        // Taken out first, so `index` is the final position: with A, B, C, moving A to 1 gives B,
        // A, C, and moving it to 9 gives B, C, A.
        auto self = Extract(siblings, this);
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
    }
}

SceneObject* SceneObject::Find(std::string_view wanted, Search search) const {
    for (const auto& child : children) {
        // Skips the whole branch, since nothing below an inactive object is active in the
        // hierarchy.
        if (search == Search::ActiveOnly && !child->activeInHierarchy) {
            continue;
        }
        if (SceneObject* found = child->name == wanted ? child.get() : child->Find(wanted, search)) {
            return found;
        }
    }
    return nullptr;
}

bool SceneObject::VisitComponents(Search search, const std::function<bool(Component&)>& visit) const {
    // Children go by their own switch, so that a search also works in a tree that is still being built.
    const auto visitChild = [&](const auto& child) {
        // A skipped child counts as true, so the search goes on with its siblings. The object that
        // the search starts from is not tested.
        return (search == Search::ActiveOnly && !child->active) || child->VisitComponents(search, visit);
    };
    return std::all_of(components.begin(), components.end(),
                       [&](const auto& component) { return visit(*component); }) &&
           std::all_of(children.begin(), children.end(), visitChild);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Stored before its callbacks run, so they can find it through `Get`. The reference stays good
    // if they add more components, because the list holds pointers.
    Component& added = *components.emplace_back(std::move(component));
    added.Attach(*this);
    added.CreateIfDue();
    added.EnableOrDisableIfDue();
    return added;
}

void SceneObject::Remove(Component& component) {
    world.deadComponents.push_back(Extract(components, &component));
}

void SceneObject::Build(const Template& build) {
    building = true;
    // Children made by `build` copy this and start inactive too. It also lets `RefreshActivity`
    // see a change afterwards; were it still true, the components would be passed over. A nested
    // `Instantiate` stays inactive until the outermost build ends.
    activeInHierarchy = false;
    try {
        build(*this);
    } catch (...) {
        // A half-built object does not stay in the tree; the caller gets the exception.
        DestroyNow();
        throw;
    }
    building = false;
    RefreshActivity();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    SceneObject* formerParent = std::exchange(parent, nullptr);
    return Extract(formerParent ? formerParent->children : world.roots, this);
}

void SceneObject::RefreshActivity() {
    // The components are gathered before any callback runs, as callbacks may change the tree.
    // Every one passes `CreateIfDue` before the first is enabled.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    std::sort(affected.begin(), affected.end(), Component::RunsBefore);
    for (Component* component : affected) {
        component->CreateIfDue();
    }
    for (Component* component : affected) {
        component->EnableOrDisableIfDue();
    }
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool due = active && !building && !dying && (!parent || parent->activeInHierarchy);
    // The children depend on this flag and their own state, so an unchanged flag ends the descent.
    // It is stored before the children are visited, because they read it through `parent`.
    if (due == std::exchange(activeInHierarchy, due)) {
        return;
    }
    for (const auto& component : components) {
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        child->PropagateActivity(affected);
    }
}

void SceneObject::MarkDying(std::vector<SceneObject*>& objects, std::vector<Component*>& doomed) {
    dying = true;
    activeInHierarchy = false;
    objects.push_back(this);
    for (const auto& component : components) {
        // A component that is already dying is left out, so it is not retired twice.
        if (!std::exchange(component->dying, true)) {
            doomed.push_back(component.get());
        }
    }
    for (const auto& child : children) {
        child->MarkDying(objects, doomed);
    }
}

} // namespace vellora::engine
