#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vellora::test {

/// strace following a running process and all its threads, with `options` such as
/// {"-e", "trace=fsync", "-e", "inject=fsync:error=EIO"}, for as long as this lives. Tracing needs root, or a Yama
/// setting that lets a process trace the one it names; `AwaitAttached` tells whether it follows.
class SystemCallTracer {
public:
    SystemCallTracer(pid_t traced, const std::vector<std::string>& options);
    ~SystemCallTracer();
    SystemCallTracer(const SystemCallTracer&) = delete;
    SystemCallTracer& operator=(const SystemCallTracer&) = delete;

    /// Waits until strace says that it follows the process. False, with what strace said in `said`, when it could
    /// not be started or ended without following.
    bool AwaitAttached(std::string* said = nullptr);

private:
    pid_t tracer = 0;
    int reading = -1;
};

} // namespace vellora::test
