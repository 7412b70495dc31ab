/*
 * Tests the log and two ways to a file: a writer that belongs to one log, and a saver that copies
 * what reaches the console. The file tests work in temporary folders with a clock set by hand, so
 * that file names can be foretold. Where a log writes to a file, it is disposed before the file is
 * read.
 */
#include "base/Files.h"
#include "framework/logging/LogSaver.h"
#include "framework/logging/LogWriterFile.h"
#include "framework/logging/Logging.h"
#include "support/ErrorCapture.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

namespace vellora::Korvel::Logging {
namespace {

using namespace testing;
namespace fs = std::filesystem;

std::string TextOf(const fs::path& file) {
    const auto bytes = ReadFile(file).value();
    return {bytes.begin(), bytes.end()};
}

TEST(Logging, CapturesTheConsoleWithoutEchoingItself) {
    Log log(std::make_shared<LogWriterHost>());
    std::vector<std::string> lines;
    const Console::Listener listener([&](Console::Level, std::string_view line) { lines.emplace_back(line); });
    const Console::Listener capture = log.CaptureHostLog();

    log.Verbose(LogChannel::Tests, "below the level");
    log.Assert(LogChannel::Tests, "not for the console");
    log.Error(LogChannel::Services, "own");
    Console::Info("plain");
    Console::Warning("foreign");
    // The error appears once, as it must not be captured again on its way through the console. The
    // warning appears twice: as written, and once more as a log line from the channel Host.
    EXPECT_THAT(lines, ElementsAre(MatchesRegex(R"([0-9-]{10} [0-9:]{8}\.[0-9]{3} \[ERROR\] \[Services\] own)"),
                                   "plain", "foreign", EndsWith("[WARNING] [Host] foreign")));
}

TEST(Logging, AFileGetsEveryLineOfEveryThread) {
    const test::TemporaryFolder folder;
    auto writer = std::make_shared<LogWriterFile>(folder.Path(), "game", 1, engine::ManualClock());
    const fs::path file = writer->FilePath();
    Log log(std::move(writer));
    std::vector<std::jthread> threads(4);
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (int line = 0; line < 500; ++line) {
                log.Error(LogChannel::Tests, "line");
            }
        });
    }
    // Clearing joins the threads, so that no line is written after Dispose.
    threads.clear();
    log.LogWriter.Dispose();
    const std::string text = TextOf(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2000);
}

TEST(Logging, OnAFullDiskEachFileEndsInAWholeLine) {
    const test::TemporaryFolder folder;
    auto writer = std::make_shared<LogWriterFile>(folder.Path(), "game", 1, engine::ManualClock());
    const fs::path file = writer->FilePath();
    Log log(std::move(writer));
    {
        // With false as the last argument the file is plain Logs/VLR.log, without a time in its
        // name.
        const LogSaver saver(folder.Path(), engine::ManualClock(), false);
        const test::FileSizeLimit full(1000);
        for (int line = 0; line < 100; ++line) {
            log.Error(LogChannel::Tests, fmt::format("line {}", line));
            Console::Info("line {}", line);
        }
        // Disposed while the limit still holds, so that whatever is written last meets the full
        // disk too.
        log.LogWriter.Dispose();
    }
    for (const fs::path& written : {file, folder.Path() / "Logs/VLR.log"}) {
        const std::string text = TextOf(written);
        EXPECT_THAT(text, AllOf(EndsWith("\n"), Not(IsEmpty()))) << written;
        EXPECT_LE(text.size(), 1000u);
    }
}

TEST(Logging, AFileWriterClearsOnlyItsOwnOldFilesAndTakesAFreeName) {
    const test::TemporaryFolder folder;
    for (const char* name : {"game_old.log", "other_old.log", "game_old.txt"}) {
        ASSERT_FALSE(WriteFileAtomically(folder.Path() / name, ""));
        // Dated 1970, so age alone would condemn all three; only the one with both the prefix
        // "game" and the ending .log goes.
        fs::last_write_time(folder.Path() / name, std::chrono::file_clock::from_sys(std::chrono::sys_seconds()));
    }
    const engine::ManualClock clock;
    const LogWriterFile first(folder.Path(), "game", 3, clock);
    // The same clock gives the same name, so the second writer adds _0.
    const LogWriterFile second(folder.Path(), "game", 3, clock);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        names.push_back(entry.path().filename());
    }
    EXPECT_THAT(names, UnorderedElementsAre("other_old.log", "game_old.txt", "game_2024_01_10__12_00_00.log",
                                            "game_2024_01_10__12_00_00_0.log"));

    const test::ErrorCapture errors;
    // A plain file stands where the folder should be. The writer reports errors but does not
    // throw, and Write drops its line.
    LogWriterFile(folder.Path() / "game_old.txt", "game", 3, clock).Write({}, LogChannel::Tests, {}, "dropped");
    EXPECT_THAT(errors.Lines(), AllOf(SizeIs(5), Each(HasSubstr("Had a problem in logging init. "))));
}

TEST(Logging, TheSaverCopiesTheConsole) {
    const test::TemporaryFolder folder;
    const LogSaver saver(folder.Path(), engine::ManualClock(engine::FromCivil({2024, 3, 5}), std::chrono::hours(2)));
    Console::Info("hello");
    // The clock is two hours ahead of UTC, hence 02_00_00. The saver is still open, so the line
    // must reach the file without waiting for its end.
    EXPECT_EQ(TextOf(folder.Path() / "Logs/VLR-2024_03_05-02_00_00.log"), "hello\n");
}

} // namespace
} // namespace vellora::Korvel::Logging
