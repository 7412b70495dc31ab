/*
 * Keeps a small set of lasting contact points for a pair of bodies. A new point either takes over
 * the impulses of a known one nearby or joins the list, which is cut back as soon as it exceeds
 * MaxContacts. UpdateContacts moves the points before it tests them, because the test reads the
 * moved positions.
 */
#include "collision/dynamics/Arbiter.h"

#include <algorithm>

namespace vellora::rigid {
namespace {

DVector3 Scaled(const DVector3& vector, const DVector3& factors) {
    return {vector.X * factors.X, vector.Y * factors.Y, vector.Z * factors.Z};
}

/// Twice the area that four of five contacts span, whichever way round they lie.
F64 AreaWithout(std::span<const Contact> contacts, size_t omitted) {
    const auto corner = [&](size_t index) { return contacts[index < omitted ? index : index + 1].Position1(); };
    // Four points can be paired as diagonals in three ways, and the right pairing gives the
    // largest product. For the corners of a unit square, taken in order, the three are 0, 2 and 0.
    const auto withDiagonals = [&](size_t a, size_t b, size_t c, size_t d) {
        return DVector3::Cross(corner(a) - corner(b), corner(c) - corner(d)).Length();
    };
    return DMath::Max(withDiagonals(0, 1, 2, 3), withDiagonals(0, 2, 1, 3), withDiagonals(0, 3, 1, 2));
}

} // namespace

void Arbiter::AddContact(const DVector3& point1, const DVector3& point2, const DVector3& normal,
                         const ContactSettings& settings) {
    const DVector3 direction =
        UnitDirection(Scaled(Scaled(normal, body1->CollisionLimitNormal()), body2->CollisionLimitNormal()));
    Contact contact(*body1, *body2, point1, point2, direction);
    // The bodies' limits can cancel the whole normal, which leaves no direction to push in.
    if (direction == DVector3::Zero || contact.IsBroken(settings)) {
        return;
    }

    const auto same = std::find_if(contactList.begin(), contactList.end(), [&](const Contact& known) {
        return (known.Position1() - point1).Length() < 2 * settings.BreakThreshold;
    });
    if (same != contactList.end()) {
        // The impulses must be read before the old contact is overwritten.
        contact.InheritImpulses(*same);
        *same = contact;
        return;
    }
    contactList.push_back(contact);
    if (contactList.size() > MaxContacts) {
        DropLeastUsefulContact();
    }
}

// Expects exactly five contacts, as AreaWithout looks at four besides the omitted one.
void Arbiter::DropLeastUsefulContact() {
    const auto deepest = std::max_element(contactList.begin(), contactList.end(), [](const auto& a, const auto& b) {
        return a.Penetration() < b.Penetration();
    });
    auto leastUseful = contactList.end();
    F64 largestArea = DMath::MINVALUE;
    for (auto contact = contactList.begin(); contact != contactList.end(); ++contact) {
        const F64 area = AreaWithout(contactList, size_t(contact - contactList.begin()));
        // On equal areas the later contact goes, so of five points in a line the newest is dropped
        // unless it is the deepest.
        if (contact != deepest && area >= largestArea) {
            largestArea = area;
            leastUseful = contact;
        }
    }
    contactList.erase(leastUseful);
}

void Arbiter::UpdateContacts(const ContactSettings& settings) {
    for (Contact& contact : contactList) {
        contact.UpdatePosition();
    }
    std::erase_if(contactList, [&settings](const Contact& contact) { return contact.IsBroken(settings); });
}

} // namespace vellora::rigid
