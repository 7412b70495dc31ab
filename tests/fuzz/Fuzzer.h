#pragma once

#include "base/Bytes.h"

/// What each fuzz target defines. Add it to CMakeLists.txt in this folder, and scripts/fuzz picks it up.
namespace vellora::fuzz {

/// Valid inputs to start from, written by the code under test so that they can't go stale. Keep them small.
std::vector<Bytes> Seeds();

/// Catches only the exceptions that are documented for bad input: any other is a finding.
void Run(ByteView input);

/// A finding unless the condition holds.
void Require(bool condition, const char* expectation);

} // namespace vellora::fuzz
