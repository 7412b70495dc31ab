#pragma once

#include "simulation/SimulationState.h"

#include <array>
#include <cstdint>

namespace vellora {

/// Lays values out as a list of integers: a fixed-point number as its raw value, a vector as X Y Z, a quaternion as
/// X Y Z W, a flag as 0 or 1. Throws std::out_of_range when they are more than `Count`.
template <size_t Count>
class NumberList {
public:
    template <typename... Values>
    explicit NumberList(const Values&... values) {
        (Add(values), ...);
    }

    std::array<int64_t, Count> Numbers{};

private:
    void Add(int64_t value) { Numbers.at(count++) = value; }
    void Add(SkierStatus status) { Add(int64_t(status)); }
    void Add(F64 value) { Add(value.Raw); }
    void Add(const DVector3& v) {
        for (const F64 component : {v.X, v.Y, v.Z}) {
            Add(component);
        }
    }
    void Add(const DQuaternion& q) {
        for (const F64 component : {q.X, q.Y, q.Z, q.W}) {
            Add(component);
        }
    }

    size_t count = 0;
};

/// Every field of a frame in the order of declaration, laid out as by NumberList.
std::array<int64_t, 42> FrameNumbers(const SimulationState& frame);

/// Adds a frame's numbers, each as eight little-endian bytes, to a hash such as Fnv1a32.
template <typename Hash>
Hash& AddFrame(Hash& hash, const SimulationState& frame);

} // namespace vellora
