// --state reads only a regular file of bounded size, and --save replaces the
// file it is given in one step, keeping permissions and links.

#include "CliTestSupport.h"
#include "cli/Cli.h"
#include "persistence/DocumentFile.h"
#include "persistence/StateCodec.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/wait.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vexor::cli {
namespace {

using Result = test::CliResult;
using test::run;

// Something that --state must refuse: make puts it where the option will look, and reasonPart is
// the piece of the message that says why.
struct RefusedCase {
    const char* name;
    // Makes the thing at `path` (inside a scratch folder).
    std::function<void(const std::string& path)> make;
    const char* reasonPart;
};

class StateOptionRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(StateOptionRefuses, WithOneLineAndStatusTwo) {
    test::ScratchFolder dir;
    const std::string path = dir.file("state.json");
    GetParam().make(path);
    const Result r = run({"--state", path, "d1"});
    EXPECT_EQ(r.status, kExitUsage);
    // The d1 would print a display if it were run, so empty output shows that the refusal came
    // first.
    EXPECT_EQ(r.out, "");
    // Must come before the next check: for empty text find gives npos, and size() - 1 wraps round
    // to the same value, so that check would pass.
    ASSERT_FALSE(r.err.empty());
    // The first newline is also the last character, which is true only of a single complete line.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    EXPECT_EQ(r.err.rfind("vexor-cli: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(GetParam().reasonPart), std::string::npos) << r.err;
}

// A plain open for reading would wait on a FIFO until a writer came, and /dev/zero has no end, so
// the kind of file must be known before its content is read. The link case shows that a link is
// judged by what it points to.
INSTANTIATE_TEST_SUITE_P(
    Cli, StateOptionRefuses,
    ::testing::Values(
        RefusedCase{"Directory", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); },
                    "is a directory"},
        RefusedCase{"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "is a FIFO"},
        RefusedCase{"LinkToDevZero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
                    "is a character device"},
        RefusedCase{"LargerThanTheBound",
                    [](const std::string& p) {
                        // A valid document padded past the bound with
                        // spaces: only its size is wrong.
                        std::string document = encodeState(Calculator{});
                        // Brings the text to exactly one byte over the limit. The subtraction is
                        // unsigned, so the document must be shorter than the limit to begin with.
                        document.append(kDocumentSizeLimit + 1 - document.size(), ' ');
                        test::writeWholeFile(p, document);
                    },
                    "larger than the 4 MiB"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counterpart of the row that is one byte too long: the limit itself is still allowed.
TEST(StateOption, AFileOfExactlyTheBoundIsRead) {
    test::ScratchFolder dir;
    const std::string path = dir.file("state.json");
    std::string document = encodeState(test::afterTokens("d4 enter"));
    // Newlines after the document are whitespace to JSON, so only the size changes.
    document.append(kDocumentSizeLimit - document.size(), '\n');
    test::writeWholeFile(path, document);
    const Result r = run({"--state", path, "add"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    // The saved state has 4 in X and Y, so add gives 8; a fresh calculator would show 0.
    EXPECT_EQ(r.out, " 8.0000     \n\n");
}

// The bound appears in words here and in the refusal message, so a change of kDocumentSizeLimit
// must reach these texts too.
TEST(StateOption, HelpStatesTheBound) {
    const Result r = run("--help");
    EXPECT_NE(r.out.find("regular file of at most 4 MiB"), std::string::npos) << r.out;
}

TEST(SaveOption, KeepsTheModeOfAnExistingFile) {
    test::ScratchFolder dir;
    const std::string path = dir.file("state.json");
    test::writeWholeFile(path, "old");
    // New files usually get a wider mode, such as 0644 with a umask of 022, so a replacement that
    // did not take over the old mode would be noticed.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(run({"--save", path, "d5"}).status, kExitOk);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits of st_mode and keeps the permission bits with setuid,
    // setgid and sticky.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(decodeState(test::readWholeFile(path)).x, test::afterTokens("d5").x);
}

TEST(SaveOption, WritesThroughALinkToItsTarget) {
    test::ScratchFolder dir;
    ASSERT_EQ(::mkdir(dir.file("real").c_str(), 0700), 0);
    const std::string target = dir.file("real/state.json");
    const std::string link = dir.file("state.json");
    test::writeWholeFile(target, "old");
    // The link text is relative, so it is resolved from the folder of the link and not from the
    // working directory of the process.
    ASSERT_EQ(::symlink("real/state.json", link.c_str()), 0);
    ASSERT_EQ(run({"--save", link, "d6"}).status, kExitOk);
    struct stat status {};
    // stat would follow the link and describe its target; lstat describes the link itself.
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link stays a link";
    EXPECT_EQ(decodeState(test::readWholeFile(target)).x, test::afterTokens("d6").x);
    std::vector<std::string> entries = dir.entries();
    // The order of entries in a folder is not fixed, so they are sorted before the comparison,
    // which also shows that no temporary was left beside the link.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"real", "state.json"}));
}

// Temporaries of saves that no longer run: one named with a process that
// has ended, and one from before names carried the process, two minutes old.
TEST(SaveOption, RemovesATemporaryLeftByAKilledSave) {
    test::ScratchFolder dir;
    const std::string path = dir.file("state.json");
    // Gives a process number that belongs to no running process. The child leaves by _exit so that
    // it neither flushes the buffers copied from the test nor runs its exit handlers.
    const pid_t killed = ::fork();
    if (killed == 0) ::_exit(0);
    ASSERT_GT(killed, 0);
    // Until it is waited for, an ended child remains as a zombie and its number still counts as in
    // use.
    ASSERT_EQ(::waitpid(killed, nullptr, 0), killed);
    test::writeWholeFile(dir.file(".state.json.tmp-" + std::to_string(killed) + "-abcdefghij"), "half a docu");
    const std::string old = dir.file(".state.json.tmp-abcdefghij");
    test::writeWholeFile(old, "half a docu");
    // This second name carries no process number, so only its age can mark it as abandoned. A file
    // just written would look like one of a save in progress, hence the 120 seconds.
    const timespec then{std::time(nullptr) - 120, 0};
    // utimensat takes the access time first and the modification time second.
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, old.c_str(), times, 0), 0);
    ASSERT_EQ(run({"--save", path, "d7"}).status, kExitOk);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"state.json"});
}

TEST(SaveOption, AFailedSaveSaysWhyAndLeavesNothing) {
    test::ScratchFolder dir;
    // A path that leads through a regular file fails with ENOTDIR for every user, while a folder
    // without write permission would not stop root.
    test::writeWholeFile(dir.file("plain"), "a file, not a folder");
    const Result r = run({"--save", dir.file("plain/state.json"), "d8"});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find("Not a directory"), std::string::npos) << r.err;
    // No temporary was left, and the file in the way is still there.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"plain"});
}

} // namespace
} // namespace vexor::cli
