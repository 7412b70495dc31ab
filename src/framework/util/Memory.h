#pragma once

#include <cstddef>

namespace vellora::Memory {

/// The process's resident memory; 0 where the system does not tell.
std::size_t GetTotalMemoryInMb();

/// Gives the heap's unused pages back to the system, and reports the size before and after. Assets need no sweep:
/// they go with their last handle.
void FreeMemory();

} // namespace vellora::Memory
