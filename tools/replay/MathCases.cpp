/*
 * Evaluates one maths operation for each line of a text, with numbers passed as raw integers so
 * that nothing is lost in decimal conversion. A table maps each operation's name to a function
 * that reads its arguments from the line, and Op makes such a function from a plain function
 * pointer: the parameter types choose the Read overloads and the result type chooses the Text
 * overload. Evaluate ignores what follows an equals sign, so the output can serve as input again,
 * and two builds can be compared by their texts.
 */
#include "replay/MathCases.h"

#include "replay/Words.h"
#include "simulation/legacy/DDMatrix3.h"

#include <fmt/format.h>

#include <bit>
#include <map>

namespace vellora::replay {
namespace {

/// A vector after the in-place Normalize, and the length that it returned.
struct Normalized {
    DVector3 Vector;
    // This initialiser runs after Vector has been set and normalises it in place, so the order of
    // the two members matters. Normalized{v} relies on it; giving a Length as well would skip the
    // normalising.
    F64 Length = Vector.Normalize();
};

void Read(Words& words, F64& value) {
    value = F64::FromRaw(words.Number<int64_t>());
}
// A float is given by its bit pattern as an unsigned integer: 1065353216 stands for 1.0.
void Read(Words& words, float& value) {
    value = std::bit_cast<float>(words.Number<uint32_t>());
}
// The fold over the comma operator runs from left to right, so the words are consumed in the order
// of the arguments.
template <typename... Values>
void ReadAll(Words& words, Values&... values) {
    (Read(words, values), ...);
}
void Read(Words& words, DVector3& v) {
    ReadAll(words, v.X, v.Y, v.Z);
}
void Read(Words& words, DQuaternion& q) {
    ReadAll(words, q.X, q.Y, q.Z, q.W);
}
void Read(Words& words, DMatrix3& m) {
    ReadAll(words, m.M11, m.M12, m.M13, m.M21, m.M22, m.M23, m.M31, m.M32, m.M33);
}

// The constraint to F64 keeps int and the compound types out of this template and leaves them to
// their own overloads.
template <std::same_as<F64>... Values>
std::string Text(Values... values) {
    return fmt::format("{}", fmt::join(std::array{values.Raw...}, " "));
}
std::string Text(int value) {
    return std::to_string(value);
}
std::string Text(const DVector3& v) {
    return Text(v.X, v.Y, v.Z);
}
std::string Text(const Normalized& n) {
    return Text(n.Vector) + " " + Text(n.Length);
}
std::string Text(const DQuaternion& q) {
    return Text(q.X, q.Y, q.Z, q.W);
}
std::string Text(const DMatrix3& m) {
    return Text(m.M11, m.M12, m.M13, m.M21, m.M22, m.M23, m.M31, m.M32, m.M33);
}

/// Reads its arguments from the rest of a line, and returns the results as text.
using Operation = std::function<std::string(Words&)>;

// The tuple holds a decayed copy of each parameter type, so a function that takes const references
// can still be filled from words and then called.
template <typename Result, typename... Arguments>
Operation Op(Result (*function)(Arguments...)) {
    return [function](Words& words) {
        std::tuple<std::decay_t<Arguments>...> arguments;
        std::apply([&words](auto&... argument) { (Read(words, argument), ...); }, arguments);
        // Checked before the call, so a line with too many arguments is rejected instead of being
        // evaluated without the surplus.
        words.ExpectEnd();
        return Text(std::apply(function, arguments));
    };
}

// The plus sign before a lambda turns it into a function pointer, which Op needs to deduce the
// types. Lambdas wrap operators and member functions, which cannot be passed to Op as they are. A
// new entry works without further code if Read and Text have overloads for its types.
const std::map<std::string_view, Operation> Operations{
    {"mul", Op(+[](F64 a, F64 b) { return a * b; })},
    {"div", Op(+[](F64 a, F64 b) { return a / b; })},
    {"mod", Op(+[](F64 a, F64 b) { return a % b; })},
    {"sqrt", Op(F64::Sqrt)},
    {"sin", Op(F64::Sin)},
    {"cos", Op(F64::Cos)},
    {"tan", Op(F64::Tan)},
    {"asin", Op(F64::Asin)},
    {"acos", Op(F64::Acos)},
    {"atan", Op(F64::Atan)},
    {"atan2", Op(F64::Atan2)},
    {"exp", Op(F64::Exp)},
    {"log", Op(F64::Log)},
    {"pow", Op(F64::Pow)},
    {"float_trunc", Op(DMath::TruncateToInt)},
    {"round_to_int", Op(DMath::RoundToInt)},
    {"from_float", Op(F64::FromFloat)},

    {"v3_dot", Op(+[](DVector3 u, DVector3 v) { return DVector3::Dot(u, v); })},
    {"v3_cross", Op(+[](DVector3 u, DVector3 v) { return DVector3::Cross(u, v); })},
    {"v3_div", Op(+[](DVector3 v, F64 s) { return v / s; })},
    {"v3_length", Op(+[](DVector3 v) { return v.Length(); })},
    {"v3_normalize", Op(+[](DVector3 v) { return Normalized{v}; })},
    {"v3_normalize_static", Op(+[](DVector3 v) { return DVector3::Normalize(v); })},
    {"v3_slerp", Op(DVector3::Slerp)},
    {"v3_rotate", Op(+[](DVector3 v, DVector3 axis, F64 angle) { return v.Rotate(axis, angle); })},
    {"v3_transform", Op(DVector3::Transform)},

    {"q_mul", Op(+[](DQuaternion p, DQuaternion q) { return p * q; })},
    {"q_rotate", Op(+[](DQuaternion q, DVector3 v) { return q * v; })},
    {"q_normalize", Op(DQuaternion::Normalized)},
    {"q_inverse", Op(DQuaternion::Inverse)},
    {"q_from_axis_angle", Op(DQuaternion::FromAxisAngle)},
    {"q_from_yaw_pitch_roll", Op(DQuaternion::CreateFromYawPitchRoll)},
    {"q_from_matrix", Op(DQuaternion::CreateFromMatrix)},
    {"q_slerp", Op(DQuaternion::Slerp)},

    {"m_from_quat", Op(DMatrix3::CreateFromQuaternion)},
    {"m_from_axis_angle", Op(DMatrix3::CreateFromAxisAngle)},
    {"m_mul", Op(+[](DMatrix3 m, DMatrix3 n) { return m * n; })},
    {"m_determinant", Op(+[](DMatrix3 m) { return m.Determinant(); })},
    {"m_inverse", Op(DMatrix3::Inverse)},
    {"dd_from_axis_angle",
     Op(+[](DVector3 axis, F64 angle) { return DDMatrix3::FromAxisAngle(axis, angle).GetDMatrix3Internal(); })},
    {"dd_axis_angle_quat",
     Op(+[](DVector3 axis, F64 angle) { return DDMatrix3::FromAxisAngle(axis, angle).GetDQuaternion(); })},
};

// For "mul A B = C" the question is "mul A B ", and C is never looked at. Without an equals sign
// the whole line is the question.
std::string Evaluate(std::string_view line) {
    const std::string_view question = line.substr(0, line.find('='));
    Words words(question);
    const auto operation = Operations.find(words.Next());
    if (operation == Operations.end()) {
        throw FormatError("the operation is unknown");
    }
    // Trims the end of the question, including a carriage return from a Windows line ending, so
    // that exactly one space precedes the equals sign.
    return fmt::format("{} = {}\n", question.substr(0, question.find_last_not_of(" \t\r") + 1),
                       operation->second(words));
}

} // namespace

// An exception from one line ends the whole evaluation, and the results of earlier lines are not
// returned.
std::string EvaluateMathCases(std::string_view text) {
    std::string results;
    ForEachLine(text, [&results](std::string_view line) { results += Evaluate(line); });
    return results;
}

} // namespace vellora::replay
