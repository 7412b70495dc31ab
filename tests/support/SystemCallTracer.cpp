/*
 * Starts strace on a running process with its error output led into a pipe, which AwaitAttached
 * reads until strace reports that it follows. The trace itself goes to /dev/null, so it does not
 * mix with those messages.
 */
#include "support/SystemCallTracer.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vellora::test {

SystemCallTracer::SystemCallTracer(pid_t traced, const std::vector<std::string>& options) {
    int errors[2];
    if (pipe(errors) != 0) {
        return;
    }
    std::vector<std::string> words{"strace", "-f", "-o", "/dev/null", "-p", std::to_string(traced)};
    words.insert(words.end(), options.begin(), options.end());
    // These pointers lead into `words`, which must stay unchanged until the spawn has returned.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errors[0]);
    if (posix_spawnp(&tracer, "strace", &actions, nullptr, arguments.data(), environ) != 0) {
        tracer = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its copy of the write end, or reading would never meet the end of
    // the file after strace exits.
    close(errors[1]);
    reading = errors[0];
}

SystemCallTracer::~SystemCallTracer() {
    if (tracer > 0) {
        kill(tracer, SIGTERM);
        // Collects the ended child, which would otherwise remain as a zombie.
        waitpid(tracer, nullptr, 0);
    }
    if (reading >= 0) {
        close(reading);
    }
}

bool SystemCallTracer::AwaitAttached(std::string* said) {
    std::string text;
    char byte = 0;
    while (tracer > 0 && read(reading, &byte, 1) == 1) {
        text += byte;
        if (byte == '\n' && text.find("attached") != std::string::npos) {
            return true;
        }
    }
    if (said != nullptr) {
        *said = std::move(text);
    }
    return false;
}

} // namespace vellora::test
