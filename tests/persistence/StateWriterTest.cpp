// The writer thread: the newest state reaches the file, unchanged documents
// are not rewritten, states handed over while it gathers are taken as one,
// failed saves are reported once per episode, and a kill at any moment
// leaves a complete document.

#include "persistence/StateWriter.h"
#include "ScratchFolder.h"
#include "persistence/DocumentFile.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <mutex>
#include <new>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vexor {
namespace {

using test::ScratchFolder;

// A calculator told apart by `n` (in X).
Calculator numbered(std::uint64_t n) {
    Calculator c;
    c.x = Value(DecimalFloat{false, 1'000'000'000 + n, 0});
    return c;
}

// Records the reports of a writer.
struct Reports {
    std::mutex mutex;
    std::vector<std::optional<std::string>> seen;
    StateWriter::Report hook() {
        return [this](const std::optional<std::string>& failure) {
            std::lock_guard lock(mutex);
            seen.push_back(failure);
        };
    }
    std::vector<std::optional<std::string>> all() {
        std::lock_guard lock(mutex);
        return seen;
    }
};

TEST(StateWriter, TheNewestStateReachesTheFile) {
    ScratchFolder folder;
    const std::string path = folder.file("calculator.json");
    StateWriter writer(path);
    for (std::uint64_t n = 0; n < 500; ++n) writer.handOver(numbered(n));
    writer.flush();
    EXPECT_EQ(decodeState(*readDocumentFile(path)), numbered(499));
    EXPECT_LE(writer.documentsWritten(), writer.statesTaken());
    EXPECT_GE(writer.documentsWritten(), 1u);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"calculator.json"});
}

TEST(StateWriter, AnUnchangedDocumentIsNotRewritten) {
    ScratchFolder folder;
    StateWriter writer(folder.file("calculator.json"));
    writer.handOver(numbered(1));
    writer.flush();
    writer.handOver(numbered(1));
    writer.flush();
    EXPECT_EQ(writer.statesTaken(), 2u);
    EXPECT_EQ(writer.documentsWritten(), 1u);
    writer.handOver(numbered(2));
    writer.flush();
    EXPECT_EQ(writer.documentsWritten(), 2u);
}

TEST(StateWriter, EndingWritesTheLastStateHandedOver) {
    ScratchFolder folder;
    const std::string path = folder.file("calculator.json");
    {
        StateWriter writer(path);
        for (std::uint64_t n = 0; n < 50; ++n) writer.handOver(numbered(n));
    }
    EXPECT_EQ(decodeState(*readDocumentFile(path)), numbered(49));
}

// While the writer gathers, handovers wake nobody and only the newest state
// is taken; flush() writes it without waiting for the timer. An hour's
// period stands for a timer that never fires during the test.
TEST(StateWriter, HandoversWhileGatheringWakeNobodyAndOnlyTheNewestIsWritten) {
    ScratchFolder folder;
    const std::string path = folder.file("calculator.json");
    StateWriter writer(path, {}, {}, std::chrono::hours(1));
    for (std::uint64_t n = 0; n < 100; ++n) writer.handOver(numbered(n));
    EXPECT_EQ(writer.wakeUps(), 1u) << "only the first handover wakes the writer";
    EXPECT_EQ(writer.statesTaken(), 0u) << "nothing is taken before the period ends";
    writer.flush();
    EXPECT_EQ(writer.statesTaken(), 1u);
    EXPECT_EQ(writer.documentsWritten(), 1u);
    EXPECT_EQ(decodeState(*readDocumentFile(path)), numbered(99));

    // Still gathering after the flush: the next states wake nobody either.
    for (std::uint64_t n = 100; n < 150; ++n) writer.handOver(numbered(n));
    EXPECT_EQ(writer.wakeUps(), 1u);
    EXPECT_EQ(decodeState(*readDocumentFile(path)), numbered(99)) << "written at the next tick, not before";
    writer.flush();
    EXPECT_EQ(writer.statesTaken(), 2u);
    EXPECT_EQ(decodeState(*readDocumentFile(path)), numbered(149));
}

// Quitting never waits for the timer and never loses the newest state, nor
// a failure to save it.
TEST(StateWriter, EndingWritesTheNewestStateWithoutWaitingForTheTimer) {
    ScratchFolder folder;
    const std::string path = folder.file("calculator.json");
    {
        StateWriter writer(path, {}, {}, std::chrono::hours(1));
        writer.handOver(numbered(1));
        writer.flush();
        writer.handOver(numbered(2));
        writer.handOver(numbered(3));
    }
    EXPECT_EQ(decodeState(*readDocumentFile(path)), numbered(3));

    Reports reports;
    {
        StateWriter writer(
            "calculator.json", reports.hook(),
            [](const std::string&, std::string_view) {
                throw DocumentFileError("cannot write: Read-only file system");
            },
            std::chrono::hours(1));
        writer.handOver(numbered(4));
    }
    ASSERT_EQ(reports.all().size(), 1u);
    EXPECT_EQ(reports.all()[0], "cannot write: Read-only file system");
}

TEST(StateWriter, FailedSavesAreReportedOncePerEpisodeAndRetried) {
    std::atomic<bool> diskFull{false};
    std::atomic<int> attempts{0};
    std::string onDisk;
    Reports reports;
    StateWriter writer("calculator.json", reports.hook(), [&](const std::string&, std::string_view document) {
        ++attempts;
        if (diskFull) throw DocumentFileError("cannot write calculator.json: No space left on device");
        onDisk = document;
    });
    writer.handOver(numbered(1));
    writer.flush();
    EXPECT_TRUE(reports.all().empty()) << "a good save reports nothing";

    diskFull = true;
    for (std::uint64_t n = 2; n <= 4; ++n) {
        writer.handOver(numbered(n));
        writer.flush();
    }
    ASSERT_EQ(reports.all().size(), 1u) << "one report for the whole episode";
    EXPECT_EQ(reports.all()[0], "cannot write calculator.json: No space left on device");
    EXPECT_EQ(decodeState(onDisk), numbered(1));

    // The same state again is retried: it never reached the disk.
    diskFull = false;
    const int before = attempts;
    writer.handOver(numbered(4));
    writer.flush();
    EXPECT_EQ(attempts, before + 1);
    EXPECT_EQ(decodeState(onDisk), numbered(4));
    ASSERT_EQ(reports.all().size(), 2u);
    EXPECT_EQ(reports.all()[1], std::nullopt) << "the episode ends with the first good save";

    diskFull = true;
    writer.handOver(numbered(5));
    writer.flush();
    ASSERT_EQ(reports.all().size(), 3u) << "a new episode is reported again";
    EXPECT_TRUE(reports.all()[2].has_value());
}

// Whatever is thrown on the writer's thread is a failed save, reported
// without the library's words; the writer goes on and the next good save
// ends the episode.
TEST(StateWriter, AnythingThrownIsAFailedSaveAndTheWriterGoesOn) {
    const std::vector<std::function<void()>> faults{
        [] { throw std::runtime_error("basic_string::_M_create"); },
        [] { throw std::bad_alloc(); },
        [] { throw 42; },
    };
    for (std::size_t i = 0; i < faults.size(); ++i) {
        std::atomic<bool> failing{true};
        std::string onDisk;
        Reports reports;
        StateWriter writer("calculator.json", reports.hook(), [&](const std::string&, std::string_view document) {
            if (failing) faults[i]();
            onDisk = document;
        });
        writer.handOver(numbered(1));
        writer.flush();
        ASSERT_EQ(reports.all().size(), 1u) << "fault " << i;
        ASSERT_TRUE(reports.all()[0].has_value());
        EXPECT_EQ(*reports.all()[0], "an unexpected fault stopped the save");
        failing = false;
        writer.handOver(numbered(2));
        writer.flush();
        EXPECT_EQ(decodeState(onDisk), numbered(2)) << "fault " << i;
        ASSERT_EQ(reports.all().size(), 2u);
        EXPECT_EQ(reports.all()[1], std::nullopt);
    }
}

TEST(StateWriter, AnUnwritableFolderIsReportedWithTheSystemReason) {
    // A folder that is a regular file: unwritable even for root.
    ScratchFolder folder;
    test::writeWholeFile(folder.file("plain"), "x");
    Reports reports;
    StateWriter writer(folder.file("plain/calculator.json"), reports.hook());
    writer.handOver(numbered(1));
    writer.flush();
    ASSERT_EQ(reports.all().size(), 1u);
    ASSERT_TRUE(reports.all()[0].has_value());
    EXPECT_NE(reports.all()[0]->find("Not a directory"), std::string::npos) << *reports.all()[0];
}

// A child process hands over new states as fast as it can and is killed at a
// random moment; the file must then hold a complete document, and the next
// save must leave no temporary behind.
TEST(StateWriter, AKillAtAnyMomentLeavesACompleteDocument) {
    std::mt19937 random(20261216);
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        ScratchFolder folder;
        const std::string path = folder.file("calculator.json");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StateWriter writer(path);
            // A long program makes each document take a while to write.
            Calculator c = numbered(0);
            for (std::uint64_t n = 1;; ++n) {
                c.x = numbered(n).x;
                writer.handOver(c);
                if (n % 64 == 0) std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        }
        // Wait for the first document, then kill at a random moment after.
        for (int i = 0; i < 2000 && ::access(path.c_str(), F_OK) != 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 20000)(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::optional<std::string> document = readDocumentFile(path);
        ASSERT_TRUE(document.has_value());
        const Calculator saved = decodeState(*document);
        EXPECT_NE(saved.x, Calculator{}.x);

        // Whatever the kill left beside the document goes with the next save.
        writeDocumentFile(path, *document);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"calculator.json"});
    }
}

} // namespace
} // namespace vexor
