#pragma once

#include <string>
#include <vector>

namespace vellora::replay {

struct CommandResult {
    /// 1 for a file that can't be used, 2 for wrong arguments.
    int ExitCode = 0;
    /// For the standard output when the code is 0, else for the standard error: one line, or the usage.
    std::string Text;
};

/// All that vellora-replay does but print. Takes over the core's log hooks while it runs.
CommandResult RunCommand(const std::vector<std::string>& arguments);

} // namespace vellora::replay
