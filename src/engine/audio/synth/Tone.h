#pragma once

#include "engine/audio/synth/Sound.h"

namespace vellora::engine {

class Random;

/// One note held for that many seconds and then released, as mono samples at `AudioClip::SampleRate`.
std::vector<float> RenderTone(const Instrument& instrument, float frequency, float heldSeconds, Random& random);

} // namespace vellora::engine
