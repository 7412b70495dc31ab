#pragma once

#include "math/DVector2.h"

#include <array>
#include <span>

namespace vellora {

/// A 2x2 matrix that acts on column vectors. A row or column index other than 0 or 1 throws std::out_of_range.
class DDMatrix2 {
public:
    static DDMatrix2 MakeZero() { return {}; }
    static DDMatrix2 MakeIdentity() { return MakeDiagonal(1, 1); }
    static DDMatrix2 MakeDiagonal(float m00, float m11) { return FromEntries(std::array{m00, 0.0f, 0.0f, m11}, true); }
    static DDMatrix2 MakeTensorProduct(DVector2 u, DVector2 v) { return FromRows(v * u.X, v * u.Y); }
    static DDMatrix2 FromRows(DVector2 u, DVector2 v) {
        DDMatrix2 matrix;
        matrix.rows = {u, v};
        return matrix;
    }
    static DDMatrix2 FromColumns(DVector2 u, DVector2 v) { return FromRows({u.X, v.X}, {u.Y, v.Y}); }
    static DDMatrix2 FromEntries(std::span<const float, 4> entries, bool isRowMajor);
    /// Counter-clockwise, in radians.
    static DDMatrix2 FromAngle(float angle);

    DVector2 GetRow(int row) const { return rows.at(size_t(row)); }
    DVector2 GetColumn(int column) const { return Transpose().GetRow(column); }
    void SetRow(int row, DVector2 value) { rows.at(size_t(row)) = value; }
    void SetColumn(int column, DVector2 value);
    std::array<float, 4> GetColumnMajor() const;

    /// Zero when the determinant is within DMath::EPSILON of zero.
    DDMatrix2 Inverse() const;
    bool IsZero() const { return *this == MakeZero(); }

    DVector2 operator*(DVector2 v) const { return {DVector2::Dot(rows[0], v), DVector2::Dot(rows[1], v)}; }
    bool operator==(const DDMatrix2&) const = default;

private:
    DDMatrix2 Transpose() const { return FromColumns(rows[0], rows[1]); }

    std::array<DVector2, 2> rows;
};

} // namespace vellora
