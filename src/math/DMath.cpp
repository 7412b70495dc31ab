/*
 * Gives the float functions their results by converting to F64, calling the F64 overload of the
 * same name and converting back; only Sign compares floats directly.
 */
#include "math/DMath.h"

namespace vellora::DMath {

// For 3.14159 and 2 digits: about 314.159, rounded to 314, then 3.14. The scaled value has to fit
// in an F64.
F64 RoundAfterDigit(F64 x, int digit) {
    const F64 scale = Pow(TEN, FromInt(digit));
    return Round(x * scale) / scale;
}

// 4 becomes 4 - pi, about 0.858, while exactly 2 * pi becomes pi.
void NormPiPi(F64& x) {
    if (Fixed64::Magnitude(x.Raw) > Fixed64::Magnitude(PI.Raw)) {
        // Stepping toward zero stops on pi itself, where a remainder would go on to zero.
        const F64 remainder = x % PI;
        x = remainder == 0 ? PI * Sign(x) : remainder;
    }
}

float Abs(float x) {
    return Abs(FromFloat(x)).Float();
}

float Sqrt(float x) {
    return Sqrt(FromFloat(x)).Float();
}

float Sin(float x) {
    return Sin(FromFloat(x)).Float();
}

float Cos(float x) {
    return Cos(FromFloat(x)).Float();
}

float Floor(float x) {
    return Floor(FromFloat(x)).Float();
}

float Ceiling(float x) {
    return Ceiling(FromFloat(x)).Float();
}

float Max(float a, float b) {
    return Max(FromFloat(a), FromFloat(b)).Float();
}

float Pow(float x, float y) {
    return Pow(FromFloat(x), FromFloat(y)).Float();
}

float Atan2(float y, float x) {
    return Atan2(FromFloat(y), FromFloat(x)).Float();
}

int Sign(float x) {
    if (x == 0) {
        return 0;
    }
    return x < 0 ? -1 : 1;
}

} // namespace vellora::DMath
