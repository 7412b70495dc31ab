#pragma once

#include "engine/effects/graph/Unit.h"

namespace vellora::engine {

/// The kinds of unit that stored graphs may name.
class UnitLibrary {
public:
    struct Kind {
        std::string_view Title;
        /// A path with backslashes, by which a list of the kinds is grouped.
        std::string_view Category;
        std::unique_ptr<Unit> (*Make)();
    };

    /// It starts with the engine's own units, which content/graphs/README.md describes.
    UnitLibrary();

    template <std::derived_from<Unit> T>
    void Add(std::string_view title, std::string_view category) {
        kinds.push_back({title, category, []() -> std::unique_ptr<Unit> { return std::make_unique<T>(); }});
    }

    /// Null for an unknown title.
    const Kind* Find(std::string_view title) const;

private:
    std::vector<Kind> kinds;
};

} // namespace vellora::engine
