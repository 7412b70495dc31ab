#pragma once

#include "collision/dynamics/Contact.h"

#include <map>
#include <vector>

namespace vellora::rigid {

/// The contacts between two bodies. The narrow phase finds one at a time, so they are gathered over several steps.
class Arbiter {
public:
    /// Enough to hold a box up by its corners.
    static constexpr size_t MaxContacts = 4;

    Arbiter(RigidBody& body1, RigidBody& body2) : body1(&body1), body2(&body2) {}

    RigidBody& Body1() const { return *body1; }
    RigidBody& Body2() const { return *body2; }
    std::span<Contact> ContactList() { return contactList; }
    std::span<const Contact> ContactList() const { return contactList; }

    /// The normal points from the first body to the second and may have any length. The contact replaces one at the
    /// same place; of too many, the deepest and those that span the largest area stay.
    void AddContact(const DVector3& point1, const DVector3& point2, const DVector3& normal,
                    const ContactSettings& settings);
    /// Moves the contacts with their bodies, and drops those that break.
    void UpdateContacts(const ContactSettings& settings);

private:
    void DropLeastUsefulContact();

    RigidBody* body1;
    RigidBody* body2;
    std::vector<Contact> contactList;
};

/// Ordered, so that a step does not depend on addresses or on which thread found a pair first.
using ArbiterMap = std::map<BodyPair, Arbiter>;

} // namespace vellora::rigid
