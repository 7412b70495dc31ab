/*
 * Links the facade's objects to one rigid-body world. Solid bodies go into the world and into a
 * map that leads from a body back to its object, while triggers stay out of the world and are only
 * remembered in a set. Ray tests and trigger checks get bodies from the engine and use the map to
 * answer with objects. The world exists from Open to Close; without it a step skips the engine,
 * rays hit nothing and triggers find no overlaps.
 */
#include "collision/RigidPhysicsManager.h"

#include "collision/binding/RigidPhysicsObject.h"
#include "collision/binding/RigidPhysicsShapeCreator.h"
#include "collision/world/CollisionSystemPersistentSAP.h"
#include "collision/world/World.h"

#include <stdexcept>

namespace vellora {
namespace {

/// Null for no object, one of another binding, and one whose shape gave no body.
std::shared_ptr<rigid::RigidBody> BodyOf(const PhysicsObject* object) {
    const auto* rigidObject = dynamic_cast<const RigidPhysicsObject*>(object);
    return rigidObject ? rigidObject->RigidBody() : nullptr;
}

} // namespace

RigidPhysicsManager::RigidPhysicsManager(F64 timeStep)
    : PhysicsManager(timeStep), shapeCreator(std::make_unique<RigidPhysicsShapeCreator>()) {}

RigidPhysicsManager::RigidPhysicsManager(F64 timeStep, std::span<const std::shared_ptr<PhysicsObject>> physicsObjects)
    : RigidPhysicsManager(timeStep) {
    // Has to come before the loop, since AddPhysicsObject registers a body only while there is a
    // world.
    Open();
    for (const auto& object : physicsObjects) {
        AddPhysicsObject(object);
    }
}

RigidPhysicsManager::~RigidPhysicsManager() = default;

void RigidPhysicsManager::Open() {
    if (!world) {
        world = std::make_shared<rigid::World>(std::make_unique<rigid::CollisionSystemPersistentSAP>());
        // Set again for each new world, because Close drops the old one together with its
        // settings.
        world->ContactSettings.AllowedPenetration = DMath::TENTH;
    }
}

void RigidPhysicsManager::Close() {
    // The base class closes first, while the world still exists.
    PhysicsManager::Close();
    world.reset();
}

void RigidPhysicsManager::Step() {
    PreUpdate();
    if (world) {
        world->Step(TimeStep(), false);
    }
    PhysicsManager::Step();
    PostUpdate();
}

std::shared_ptr<PhysicsObject> RigidPhysicsManager::CreateObject(std::shared_ptr<PhysicsShape> shape, bool isStatic,
                                                                 bool isOnlyTrigger) {
    // The object keeps only a weak reference to the world. One created while the manager is closed
    // gets an empty reference, and a later Open doesn't fill it in.
    return std::make_shared<RigidPhysicsObject>(std::move(shape), isStatic, world, isOnlyTrigger);
}

void RigidPhysicsManager::AddPhysicsObject(std::shared_ptr<PhysicsObject> object) {
    // An object without a body skips this block but still reaches the base class below.
    if (const auto body = BodyOf(object.get()); body && world) {
        if (!object->IsOnlyTrigger()) {
            world->AddBody(body);
            // The map holds raw pointers, so an object has to stay alive until it is removed.
            bodies.emplace(body.get(), object.get());
        } else if (!triggers.insert(body.get()).second) {
            // Thrown before the base class hears of the object, so a second add changes nothing.
            throw std::invalid_argument("The trigger was already added to the world.");
        }
    }
    PhysicsManager::AddPhysicsObject(std::move(object));
}

void RigidPhysicsManager::RemovePhysicsObject(const PhysicsObject& object) {
    if (const auto body = BodyOf(&object); body && world) {
        world->RemoveBody(*body);
        bodies.erase(body.get());
        triggers.erase(body.get());
    }
    PhysicsManager::RemovePhysicsObject(object);
}

std::optional<RayHitInfo> RigidPhysicsManager::TestRay(const DVector3& from, const DVector3& to, uint32_t objectGroup,
                                                       const RaycastCallback& callback, bool skipTriBackFaces) const {
    if (!world) {
        return std::nullopt;
    }
    const auto bodyRaycastFilter = [&](const rigid::RigidBody& body, const DVector3& normal, F64 fraction) {
        // Throws std::out_of_range for a body missing from the map, so bodies must enter the world
        // through AddPhysicsObject.
        const PhysicsObject& object = *bodies.at(&body);
        // One shared bit is enough: group 6 passes a mask of 2 but not a mask of 1, and a mask of
        // 0 rejects everything. The callback is asked only about objects that pass.
        return (object.CollisionGroup & objectGroup) != 0 && (!callback || callback(object, normal, fraction));
    };
    // The direction is the whole way to the end point, not a unit vector, so that fractions run
    // from 0 to 1. From x = 2 to x = 10 it is 8, and a hit at 0.25 lies at x = 4.
    const rigid::Ray ray{from, to - from, skipTriBackFaces};
    // By reference, or std::function would allocate.
    auto hit = world->GetCollisionSystem().Raycast(ray, std::cref(bodyRaycastFilter));
    if (!hit || hit->Fraction > DMath::ONE) {
        return std::nullopt;
    }
    // Only the returned normal is brought to unit length; the callback has seen it as the engine
    // gave it.
    hit->Normal.Normalize();
    const PhysicsObject* object = bodies.at(hit->Body);
    return RayHitInfo{hit->Fraction, object->Material(), hit->Normal, object, from + ray.Direction * hit->Fraction};
}

void RigidPhysicsManager::CheckTrigger(PhysicsObject& object) const {
    const auto* trigger = dynamic_cast<const RigidPhysicsObject*>(&object);
    if (!trigger) {
        return;
    }
    if (!trigger->RigidBody()) {
        throw std::logic_error("An object without a body can't be a trigger.");
    }
    // Cleared even when there is no world, so that overlaps from an earlier check don't linger.
    object.TriggerInfos.clear();
    if (world) {
        for (const auto& body : world->RigidBodies()) {
            AddOverlaps(object, *trigger->RigidBody(), *body);
        }
    }
    object.TriggerIsColliding = !object.TriggerInfos.empty();
}

void RigidPhysicsManager::AddOverlaps(PhysicsObject& trigger, const rigid::RigidBody& triggerBody,
                                      const rigid::RigidBody& body) const {
    // The cheap tests come first to spare the exact one. A solid object may be checked as a
    // trigger too, and it must not find itself.
    if (body.IsGhost || &body == &triggerBody || !body.BoundingBox().Intersects(triggerBody.BoundingBox())) {
        return;
    }
    const PhysicsObject* object = bodies.at(&body);
    // A multishape always goes first; turning the normal round then keeps it pointing at the trigger.
    const bool bodyGoesFirst = body.GetShape().AsMultishape() != nullptr;
    const rigid::RigidBody& first = bodyGoesFirst ? body : triggerBody;
    const rigid::RigidBody& second = bodyGoesFirst ? triggerBody : body;
    rigid::ForEachPiecePair(first, second, [&](const rigid::Shape& piece1, const rigid::Shape& piece2) {
        if (const auto overlap = rigid::MprCollide::Detect(first.Place(piece1), second.Place(piece2))) {
            const DVector3 normal = bodyGoesFirst ? -overlap->Normal : overlap->Normal;
            // Added once for each overlapping pair of pieces, so one object can appear several
            // times in the list.
            trigger.TriggerInfos.push_back({overlap->Penetration, object->Material(), normal, object, overlap->Point});
        }
    });
}

} // namespace vellora
