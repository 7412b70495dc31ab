/*
 * Builds, edits and inverts a 2x2 matrix kept as two rows, taking floats in and giving floats out
 * at its edges.
 */
#include "simulation/legacy/DDMatrix2.h"

namespace vellora {

DDMatrix2 DDMatrix2::FromEntries(std::span<const float, 4> entries, bool isRowMajor) {
    const DVector2 first{F64::FromFloat(entries[0]), F64::FromFloat(entries[1])};
    const DVector2 second{F64::FromFloat(entries[2]), F64::FromFloat(entries[3])};
    return isRowMajor ? FromRows(first, second) : FromColumns(first, second);
}

DDMatrix2 DDMatrix2::FromAngle(float angle) {
    const F64 cosine = DMath::Cos(F64::FromFloat(angle));
    const F64 sine = DMath::Sin(F64::FromFloat(angle));
    return FromRows({cosine, -sine}, {sine, cosine});
}

void DDMatrix2::SetColumn(int column, DVector2 value) {
    // A column is a row of the transpose, so it is set there and the result is turned back.
    DDMatrix2 transposed = Transpose();
    transposed.SetRow(column, value);
    *this = transposed.Transpose();
}

std::array<float, 4> DDMatrix2::GetColumnMajor() const {
    return {rows[0].X.Float(), rows[1].X.Float(), rows[0].Y.Float(), rows[1].Y.Float()};
}

DDMatrix2 DDMatrix2::Inverse() const {
    const auto [top, bottom] = rows;
    const F64 determinant = top.X * bottom.Y - top.Y * bottom.X;
    // A determinant this close to zero counts as singular and gives the zero matrix, so the
    // division below never meets zero.
    if (DMath::Abs(determinant) <= DMath::EPSILON) {
        return MakeZero();
    }
    const F64 scale = F64::One / determinant;
    return FromRows(DVector2{bottom.Y, -top.Y} * scale, DVector2{-bottom.X, top.X} * scale);
}

} // namespace vellora
