/*
 * Runs the server from the command line until a stop signal comes. The exit code is 2 for wrong
 * arguments, 1 for an exception while serving and 0 after a signal. Serving first settles what
 * holds for the whole process, the allocator's threshold and the signal mask, and only then
 * creates the backend and the listener, prints the address and sleeps until a signal arrives.
 */
#include "base/Console.h"
#include "base/StandardOptions.h"
#include "engine/platform/Folders.h"
#include "server/Backend.h"
#include "server/http/Listener.h"
#include "services/backend/rest/ServerProof.h"

#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <cstdio>

namespace {

using namespace vellora;

// The usage text spells this number out, so the two change together.
constexpr int DefaultPort = 8471;
/// Blocks from this size up, such as answers and password hashes, come from the system and go back to it when freed.
/// Left to itself, the allocator raises the size after the first is freed, and then keeps what clients made it take.
/// The listener keeps a few such blocks for request bodies itself (`BodyBlocks`).
constexpr int LargestPooledBlock = 128 << 10;
constexpr const char* Usage = R"(usage: vellora-server [--port N] [--data DIR] [--new-database] [--bind ADDRESS]
                      [--cert FILE --key FILE] [--exit-with-parent]

Stands in for the game's online services. It prints its address once it answers, and runs until it is interrupted.

  --port N            8471 unless given; 0 lets the system choose
  --data DIR          where accounts and ghosts are kept
  --new-database      start with no accounts where the database has gone or is empty; the server refuses to
                      otherwise, once DIR has held one, since its players would come back as new players
  --unsynced-commits  answer before a commit is on the disk, which a power cut may then take back; only for
                      measuring what durable commits cost
  --bind ADDRESS      127.0.0.1 unless given
  --cert, --key FILE  serve TLS with this certificate and private key, both in PEM
  --exit-with-parent  stop when the process that started the server ends
  --help, --version   show this, or the version, and exit
)";

struct Options {
    server::ListenerOptions Listener{.Port = DefaultPort};
    // Empty stands for the default folder, which Serve works out.
    std::filesystem::path Data;
    server::StoreOptions Storage;
    bool ExitsWithParent = false;
};

// Takes a whole decimal number only: "80x" fails because text is left over, "70000" because of the
// range. The port may have been overwritten even when this returns false, so the options are then
// to be dropped.
bool ParsePort(std::string_view text, int& port) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    return error == std::errc{} && end == text.end() && port >= 0 && port <= 65535;
}

// Returns false both for an unknown name and for a port that is refused; other values are taken as
// they are.
bool SetOption(Options& options, std::string_view name, const char* value) {
    if (name == "--port") {
        return ParsePort(value, options.Listener.Port);
    }
    if (name == "--data") {
        options.Data = value;
    } else if (name == "--bind") {
        options.Listener.Address = value;
    } else if (name == "--cert") {
        options.Listener.Certificate = value;
    } else if (name == "--key") {
        options.Listener.PrivateKey = value;
    } else {
        return false;
    }
    return true;
}

std::optional<Options> ParseOptions(int count, char** arguments) {
    Options options;
    for (int index = 1; index < count; ++index) {
        const std::string_view name = arguments[index];
        if (name == "--exit-with-parent") {
            options.ExitsWithParent = true;
        } else if (name == "--new-database") {
            options.Storage.MayStartAfresh = true;
        } else if (name == "--unsynced-commits") {
            options.Storage.Commits = server::Durability::Unsynced;
        } else if (++index == count || !SetOption(options, name, arguments[index])) {
            // Reached by an option at the end without its value, an unknown name or a refused
            // value. The index moves onto the value before it is compared with the count, so no
            // argument past the last is read.
            return std::nullopt;
        }
    }
    // With --cert alone this compares false with true, and the command line is refused.
    const bool hasBothOrNeither = options.Listener.Certificate.empty() == options.Listener.PrivateKey.empty();
    return hasBothOrNeither ? std::optional(options) : std::nullopt;
}

/// Call it before any thread starts, so that these signals reach only `sigwait`.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&signals, signal);
    }
    // Threads inherit the mask of the one that creates them. A blocked signal stays pending, so
    // one that comes during the start is not lost: it ends the wait as soon as sigwait is reached.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const Options& options) {
    mallopt(M_MMAP_THRESHOLD, LargestPooledBlock);
    const std::string secret = TakeServerSecret();
    const sigset_t stopSignals = BlockStopSignals();
    if (options.ExitsWithParent) {
        // SIGTERM is blocked by now, so the parent's end wakes sigwait like any other stop, and
        // the destructors still run.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
    }
    // The state lies beside the game's app data, not in it: logging out empties that folder.
    const auto game = engine::Folders::ForCurrentUser("vellora");
    // The backend keeps a reference to the clock and the listener calls the backend, so this order
    // of declaration matters: on the way out the listener goes first and the clock last.
    const engine::SystemClock clock;
    server::Backend backend(options.Data.empty() ? game.AppData.string() + "-server" : options.Data.string(),
                            game.Content(), clock, server::Limits{}, options.Storage);
    // Set before the listener exists, since requests may read it from then on.
    backend.Secret = secret;
    const server::Listener listener(options.Listener, std::bind_front(&server::Backend::Serve, &backend));
    std::puts(listener.Url().c_str());
    // Output to a pipe is buffered in full, so without the flush a program that waits for the
    // address would not see it.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int count, char** arguments) {
    if (const auto answered = AnswerStandardOption(count, arguments, "vellora-server", Usage)) {
        return *answered;
    }
    const std::optional<Options> options = ParseOptions(count, arguments);
    if (!options) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        Serve(*options);
        return 0;
    } catch (const std::exception& error) {
        Console::Error("vellora-server: {}", error.what());
        return 1;
    }
}
