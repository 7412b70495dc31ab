#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <string>

namespace vellora::engine {

/// Fills a new object with components and children: the form of every scene and every object template.
using Template = std::function<void(SceneObject& root)>;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene. It owns its components and children; everyone else holds a `Ref`.
class SceneObject : public Referable {
public:
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the scene's root down, joined by "/".
    std::string Path() const;

    World& GetWorld() const { return world; }
    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    /// 0 to 31. A new object takes its parent's.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    void SetLayerRecursively(int value);

    /// The object's own switch. The components' callbacks arrive inside `SetActive`.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    /// Removes the object with all below it before this frame is drawn.
    void Destroy();
    /// Its callbacks run and its `Ref`s read null at once. Code of its own that is on the stack can finish safely.
    void DestroyNow();
    void DestroyChildrenNow();

    /// Null for a scene's root.
    SceneObject* Parent() const { return parent; }
    /// The root of the scene that holds this object.
    SceneObject& Root();
    /// Creating, moving or destroying a child invalidates an iteration over this.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    /// An empty child. Below an active object, whatever is then added to it comes alive at once: see `Instantiate`.
    SceneObject& CreateChild(std::string childName);
    /// A child that `build` fills and wires before any of its components gets a callback.
    SceneObject& Instantiate(std::string childName, const Template& build);

    /// Becomes the last child, keeping the local transform.
    void SetParent(SceneObject& newParent);
    int SiblingIndex() const;
    /// Limited to the siblings' range.
    void SetSiblingIndex(int index);

    /// The first descendant of that name, depth first; null when there is none.
    SceneObject* Find(std::string_view wanted, Search search = Search::IncludeInactive) const;

    template <std::derived_from<Component> T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// The first component of that class or interface, enabled or not; null when there is none.
    template <typename T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <typename T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// This and the next two begin with the object itself.
    template <typename T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent ? match : parent->GetInParents<T>();
    }

    template <typename T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* match = nullptr;
        VisitComponents(search,
                        [&](Component& component) { return (match = dynamic_cast<T*>(&component)) == nullptr; });
        return match;
    }

    template <typename T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        VisitComponents(search, [&](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) {
                matches.push_back(match);
            }
            return true;
        });
        return matches;
    }

private:
    friend class Component;
    friend class World;

    SceneObject(World& owner, SceneObject* parentObject, std::string objectName);

    /// Depth first, until `visit` returns false; gives false when it did.
    bool VisitComponents(Search search, const std::function<bool(Component&)>& visit) const;

    Component& Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    void Build(const Template& build);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void MarkDying(std::vector<SceneObject*>& objects, std::vector<Component*>& doomed);

    World& world;
    SceneObject* parent;
    std::string name;
    Transform transform{*this};
    int layer = 0;
    bool active = true;
    bool activeInHierarchy = true;
    bool building = false;
    bool dying = false;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
};

} // namespace vellora::engine
