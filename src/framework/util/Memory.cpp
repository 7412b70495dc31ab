#include "framework/util/Memory.h"

#include "base/Console.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace vellora::Memory {

std::size_t GetTotalMemoryInMb() {
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void FreeMemory() {
    const std::size_t before = GetTotalMemoryInMb();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    Console::Info("Memory freed ({}MB => {}MB)", before, GetTotalMemoryInMb());
}

} // namespace vellora::Memory
