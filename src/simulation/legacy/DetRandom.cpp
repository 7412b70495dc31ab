/*
 * Runs a multiply-with-carry generator whose whole state is five words: Init fills them from the
 * seed, and the other draws all go through Get, so equal seeds and equal calls give equal numbers.
 */
#include "simulation/legacy/DetRandom.h"

#include <limits>

namespace vellora {
namespace {

constexpr int WarmUpDraws = 19;

} // namespace

void DetRandom::Init(int32_t seed) {
    auto state = uint32_t(seed);
    for (uint32_t& word : x) {
        state = state * 29943829 - 1;
        word = state;
    }
    for (int draw = 0; draw < WarmUpDraws; ++draw) {
        Get();
    }
}

uint32_t DetRandom::Get() {
    const uint64_t sum =
        uint64_t{2111111111} * x[3] + uint64_t{1492} * x[2] + uint64_t{1776} * x[1] + uint64_t{5115} * x[0] + x[4];
    // The low half is the new output and the high half the next carry.
    x = {uint32_t(sum), x[0], x[1], x[2], uint32_t(sum >> 32)};
    return x[0];
}

int32_t DetRandom::Next(int32_t minValue, int32_t maxValue) {
    const uint32_t range = uint32_t(maxValue) - uint32_t(minValue);
    const uint32_t draw = Get();
    // For bounds 5 and 8, a draw of 10 gives 10 % 3 + 5 = 6.
    return int32_t((range == 0 ? draw : draw % range) + uint32_t(minValue));
}

DNumber DetRandom::GetDNumber() {
    constexpr int32_t Steps = std::numeric_limits<int32_t>::max();
    return F64::FromInt(Next(Steps)) / F64::FromInt(Steps);
}

} // namespace vellora
