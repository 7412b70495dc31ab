#include "engine/scene/Facilities.h"

#include <stdexcept>
#include <string>

namespace vellora::engine {

Facilities::~Facilities() {
    while (!entries.empty()) {
        const auto newest = std::move(entries.back().Owned);
        entries.pop_back();
    }
}

void* Facilities::Lookup(const std::type_info& type) const {
    // The program is linked statically, so each type has one type_info and its address identifies it.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->Type == &type) {
            return entry->Facility;
        }
    }
    return nullptr;
}

void Facilities::ThrowMissing(const std::type_info& type) {
    throw std::logic_error(std::string("The world provides no ") + type.name());
}

} // namespace vellora::engine
