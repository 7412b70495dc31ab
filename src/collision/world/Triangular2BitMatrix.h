#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vellora::rigid {

/// A counter from 0 to 3 for each unordered pair of different indices below Size.
class Triangular2BitMatrix {
public:
    size_t Size() const { return size; }
    /// Keeps the counters of the indices that remain.
    void SetSize(size_t value) {
        size = value;
        bitMatrix0.resize(size * (size + 1) / 2);
        bitMatrix1.resize(bitMatrix0.size());
    }

    int GetValue(size_t row, size_t column) const {
        const size_t cell = Cell(row, column);
        return bitMatrix1[cell] * 2 + bitMatrix0[cell];
    }
    void SetValue(size_t row, size_t column, int value) {
        const size_t cell = Cell(row, column);
        bitMatrix0[cell] = value & 1;
        bitMatrix1[cell] = value > 1;
    }

    /// These stop at the ends of the range, and return the new value.
    int IncrementCounter(size_t row, size_t column) { return Add(row, column, 1); }
    int DecrementCounter(size_t row, size_t column) { return Add(row, column, -1); }

    void ZeroAll() {
        bitMatrix0.assign(bitMatrix0.size(), false);
        bitMatrix1.assign(bitMatrix1.size(), false);
    }

private:
    /// (i, i) shares its cell with (i + 1, 0), so callers stay off the diagonal.
    static size_t Cell(size_t row, size_t column) {
        const auto [low, high] = std::minmax(row, column);
        return low + high * (high - 1) / 2;
    }

    int Add(size_t row, size_t column, int change) {
        const int value = std::clamp(GetValue(row, column) + change, 0, 3);
        SetValue(row, column, value);
        return value;
    }

    size_t size = 0;
    std::vector<bool> bitMatrix0;
    std::vector<bool> bitMatrix1;
};

} // namespace vellora::rigid
