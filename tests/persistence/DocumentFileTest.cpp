// Reading a document only from a regular file within the bound, and replacing
// one atomically with its permissions and links kept.

#include "persistence/DocumentFile.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexor {
namespace {

using test::ScratchFolder;

// One thing that readDocumentFile must refuse. make puts it at path inside a fresh scratch folder
// before the read.
struct UnreadableCase {
    // Becomes the last part of the test's name, where googletest takes only letters, digits and
    // underscores; it must also be unique in its list.
    const char* name;
    std::function<void(const ScratchFolder&, const std::string& path)> make;
    // Text looked for anywhere in the message, so the wording around it may change.
    const char* reasonPart;
};

class ReadingRefuses : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(ReadingRefuses, WithTheReason) {
    ScratchFolder folder;
    const std::string path = folder.file("doc.json");
    // A fatal assertion inside make leaves only make; the read below still runs and reports its
    // own result.
    GetParam().make(folder, path);
    try {
        // The small bound lets a 65-byte file stand for one that is too large.
        readDocumentFile(path, 64);
        ADD_FAILURE() << "read";
    } catch (const DocumentFileError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reasonPart), std::string::npos) << e.what();
        // The message has to name the path the caller gave, even when the trouble lies in what a
        // link points to.
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Document, ReadingRefuses,
                         ::testing::Values(UnreadableCase{"Directory",
                                                          [](const ScratchFolder&, const std::string& p) {
                                                              ASSERT_EQ(::mkdir(p.c_str(), 0700), 0);
                                                          },
                                                          "is a directory"},
                                           UnreadableCase{"FifoWithoutWriter",
                                                          [](const ScratchFolder&, const std::string& p) {
                                                              // Opening a FIFO for reading normally blocks until a
                                                              // writer comes, and none does here, so a reader that
                                                              // simply opened it would hang instead of reporting a
                                                              // reason.
                                                              ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
                                                          },
                                                          "is a FIFO"},
                                           UnreadableCase{"LinkToDevZero",
                                                          [](const ScratchFolder&, const std::string& p) {
                                                              // The link is followed and its target judged.
                                                              // /dev/zero never reaches an end, so it must be
                                                              // refused for its kind and not read until the bound
                                                              // stops it.
                                                              ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0);
                                                          },
                                                          "is a character device"},
                                           UnreadableCase{"OneByteOverTheBound",
                                                          [](const ScratchFolder&, const std::string& p) {
                                                              // 65 bytes against the bound of 64. The test below
                                                              // reads a file of exactly 64, and together they fix
                                                              // the bound as inclusive.
                                                              test::writeWholeFile(p, std::string(65, ' '));
                                                          },
                                                          "larger than"},
                                           UnreadableCase{"LinkToAFolder",
                                                          [](const ScratchFolder& f, const std::string& p) {
                                                              ASSERT_EQ(::mkdir(f.file("inner").c_str(), 0700), 0);
                                                              // A relative target is resolved from the folder that
                                                              // holds the link, so "inner" means the folder made
                                                              // just above.
                                                              ASSERT_EQ(::symlink("inner", p.c_str()), 0);
                                                          },
                                                          "is a directory"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadingDocument, MissingGivesNothingAndALinkIsFollowed) {
    ScratchFolder folder;
    EXPECT_FALSE(readDocumentFile(folder.file("none.json")).has_value());
    test::writeWholeFile(folder.file("plain"), "x");
    // Here a regular file stands where a folder is needed. Reading treats that as a missing
    // document, whereas writing to the same kind of path is an error, as the FolderIsAFile case
    // below expects.
    EXPECT_FALSE(readDocumentFile(folder.file("plain/doc.json")).has_value()) << "a file on the way: no such file";
    test::writeWholeFile(folder.file("real.json"), std::string(64, 'x'));
    ASSERT_EQ(::symlink("real.json", folder.file("link.json").c_str()), 0);
    EXPECT_EQ(readDocumentFile(folder.file("link.json"), 64), std::string(64, 'x')) << "exactly the bound is read";
}

TEST(WritingDocument, ANewFileGetsTheUsualModeAndNothingElseIsLeft) {
    ScratchFolder folder;
    // The mask belongs to the whole process and limits the mode of new files: 0666 without 022 is
    // 0644. Setting it makes the expected mode independent of the caller's environment, and it is
    // put back straight after the save.
    const mode_t mask = ::umask(022);
    writeDocumentFile(folder.file("doc.json"), "{\"a\":1}");
    ::umask(mask);
    EXPECT_EQ(test::readWholeFile(folder.file("doc.json")), "{\"a\":1}");
    EXPECT_EQ(test::modeOf(folder.file("doc.json")), 0644u);
    // The full listing also shows that no temporary was left next to the document.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"doc.json"});
}

class WritingKeepsMode : public ::testing::TestWithParam<unsigned> {};

TEST_P(WritingKeepsMode, OfTheFileItReplaces) {
    ScratchFolder folder;
    const std::string path = folder.file("doc.json");
    test::writeWholeFile(path, "old");
    // chmod ignores the umask, so the file has exactly the parameter's mode. With 0400 even its
    // owner may not write it, yet the save must succeed and leave the mode at 0400.
    ASSERT_EQ(::chmod(path.c_str(), GetParam()), 0);
    writeDocumentFile(path, "new");
    EXPECT_EQ(test::readWholeFile(path), "new");
    EXPECT_EQ(test::modeOf(path), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Document, WritingKeepsMode, ::testing::Values(0600u, 0640u, 0664u, 0400u),
                         [](const auto& info) {
                             // Spells the mode in octal digits: 0640 is 416, and 416 / 64 = 6, 416
                             // / 8 % 8 = 4 and 416 % 8 = 0 give "Mode0640".
                             return "Mode0" + std::to_string(info.param / 64) + std::to_string(info.param / 8 % 8) +
                                    std::to_string(info.param % 8);
                         });

TEST(WritingDocument, GoesThroughLinksToTheTarget) {
    ScratchFolder folder;
    ASSERT_EQ(::mkdir(folder.file("real").c_str(), 0700), 0);
    test::writeWholeFile(folder.file("real/doc.json"), "old");
    ASSERT_EQ(::symlink("real/doc.json", folder.file("first").c_str()), 0);
    ASSERT_EQ(::symlink(folder.file("first").c_str(), folder.file("second").c_str()), 0); // absolute
    writeDocumentFile(folder.file("second"), "new");
    EXPECT_EQ(test::readWholeFile(folder.file("real/doc.json")), "new");
    struct stat status {};
    // lstat reports on the link itself, where stat would follow it. A save that renamed its new
    // file over the link would leave a regular file here.
    ASSERT_EQ(::lstat(folder.file("second").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    ASSERT_EQ(::lstat(folder.file("first").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{"first", "real", "second"}));
}

// A link whose target does not exist yet is no error: the new document appears under the target's
// name.
TEST(WritingDocument, ADanglingLinkCreatesItsTarget) {
    ScratchFolder folder;
    ASSERT_EQ(::symlink("doc.json", folder.file("link").c_str()), 0);
    writeDocumentFile(folder.file("link"), "new");
    EXPECT_EQ(test::readWholeFile(folder.file("doc.json")), "new");
}

// A process that has ended: the child is reaped, so its id runs no more.
pid_t endedProcess() {
    const pid_t child = ::fork();
    // _exit ends the child at once, without running exit handlers or flushing output buffers
    // copied from the test process.
    if (child == 0) ::_exit(0);
    // The wait matters: until it is reaped, an ended child still holds its process id and would
    // look alive to a check by id.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Gives the file an age in seconds.
void age(const std::string& path, int seconds) {
    const timespec then{std::time(nullptr) - seconds, 0};
    // utimensat takes the access time first and the modification time second; both are moved back.
    const timespec times[2] = {then, then};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct TemporaryCase {
    const char* name;
    // Called from the test body, so the process ids are taken, and the child forked, when that
    // test runs and not when the list of cases is built.
    std::function<std::string()> file; // the temporary's name
    int ageSeconds;
    bool removed;
};

class LeftTemporaries : public ::testing::TestWithParam<TemporaryCase> {};

// Only a temporary no live writer owns goes: one a minute old, or one
// named with a process that has ended. Another writer's, about to be
// renamed, stays; so does any other file's.
TEST_P(LeftTemporaries, GoOnlyWhenNoLiveWriterOwnsThem) {
    ScratchFolder folder;
    // Asked for once and kept: for an ended process, a second call would fork again and give
    // another name.
    const std::string name = GetParam().file();
    test::writeWholeFile(folder.file(name), "half");
    age(folder.file(name), GetParam().ageSeconds);
    // Saving doc.json is what triggers the clearing of old temporaries.
    writeDocumentFile(folder.file("doc.json"), "whole");
    std::vector<std::string> expected{"doc.json"};
    // The listing is compared in name order, and '.' sorts before 'd', so a temporary that stays
    // comes first.
    if (!GetParam().removed) expected.insert(expected.begin(), name);
    EXPECT_EQ(folder.entries(), expected);
    EXPECT_EQ(test::readWholeFile(folder.file("doc.json")), "whole");
}

// The file's name with a dot in front, then ".tmp-", the process id and ten more characters: id
// 1234 gives ".doc.json.tmp-1234-a1B2c3D4e5".
std::string temporaryOf(pid_t pid) { return ".doc.json.tmp-" + std::to_string(pid) + "-a1B2c3D4e5"; }

// Age outweighs a live owner: at 60 seconds the temporary goes although its process still runs, at
// 50 it stays. A name without a process id is judged by age alone, and one that belongs to another
// file stays even after an hour. The parent process serves as the other live writer.
INSTANTIATE_TEST_SUITE_P(
    Document, LeftTemporaries,
    ::testing::Values(
        TemporaryCase{"OfAnEndedProcess", [] { return temporaryOf(endedProcess()); }, 0, true},
        TemporaryCase{"OfAnotherLiveProcess", [] { return temporaryOf(::getppid()); }, 0, false},
        TemporaryCase{"OfThisProcess", [] { return temporaryOf(::getpid()); }, 0, false},
        TemporaryCase{"OfALiveProcessAMinuteOld", [] { return temporaryOf(::getppid()); }, 60, true},
        TemporaryCase{"OfALiveProcessFiftySecondsOld", [] { return temporaryOf(::getppid()); }, 50, false},
        TemporaryCase{"WithoutAProcessFresh", [] { return std::string(".doc.json.tmp-0123456789"); }, 0, false},
        TemporaryCase{"WithoutAProcessTwoMinutesOld", [] { return std::string(".doc.json.tmp-0123456789"); }, 120,
                      true},
        TemporaryCase{"OfAnotherFileOld", [] { return std::string(".other.json.tmp-1-0123456789"); }, 3600, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Two processes saving one file at once, as the application and a
// "vexor-cli --save" onto its file: neither save ever fails because the
// other removed its temporary, the file always holds one whole document, and
// nothing is left behind.
TEST(WritingDocument, TwoWritersOnOneFileAtOnce) {
    ScratchFolder folder;
    const std::string path = folder.file("doc.json");
    // The two texts differ in both length and letter, so a cut-off or mixed file equals neither of
    // them.
    const std::string first(3000, 'a');
    const std::string second(5000, 'b');
    constexpr int kSaves = 400;
    const pid_t child = ::fork();
    if (child == 0) {
        // Assertions made in the child would not reach the parent's test result, so it counts
        // failures and reports them through its exit status. Leaving by _exit also keeps the child
        // from running the destructor of its copy of folder.
        int failures = 0;
        for (int i = 0; i < kSaves; ++i) {
            try {
                writeDocumentFile(path, second);
            } catch (const DocumentFileError&) {
                ++failures;
            }
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int failures = 0;
    for (int i = 0; i < kSaves; ++i) {
        try {
            writeDocumentFile(path, first);
        } catch (const DocumentFileError& e) {
            ++failures;
            ADD_FAILURE() << e.what();
        }
        // Read while the child may be saving as well: either text is right, since the last rename
        // wins, but an empty or partial one is not.
        const std::string now = test::readWholeFile(path);
        ASSERT_TRUE(now == first || now == second) << now.size() << " bytes";
    }
    int status = 0;
    // Waiting first ensures that the child's last temporary is gone before the folder is listed
    // below.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WEXITSTATUS means something only after a normal exit, so WIFEXITED is tested first; a child
    // killed by a signal counts as failed too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other writer failed";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"doc.json"});
}

struct UnwritableCase {
    const char* name;
    std::function<std::string(const ScratchFolder&)> make; // yields the path to write
    const char* reasonPart;
};

class WritingFails : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(WritingFails, WithTheReasonAndLeavesEverythingAsItWas) {
    ScratchFolder folder;
    const std::string path = GetParam().make(folder);
    // Taken after make, whose own files and links belong to the state that must survive the failed
    // save.
    const std::vector<std::string> before = folder.entries();
    try {
        writeDocumentFile(path, "new");
        ADD_FAILURE() << "written";
    } catch (const DocumentFileError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().reasonPart), std::string::npos) << e.what();
    }
    // Compares names only: nothing may have been added, such as a temporary, and nothing removed.
    EXPECT_EQ(folder.entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Document, WritingFails,
                         ::testing::Values(
                             // Tests may run as root, where permissions stop nothing: a folder that
                             // is a regular file stops everyone.
                             UnwritableCase{"FolderIsAFile",
                                            [](const ScratchFolder& f) {
                                                test::writeWholeFile(f.file("plain"), "x");
                                                // The path runs through a regular file, so the
                                                // system answers with its "Not a directory" error.
                                                return f.file("plain/doc.json");
                                            },
                                            "Not a directory"},
                             UnwritableCase{"TargetIsAFolder",
                                            [](const ScratchFolder& f) {
                                                ::mkdir(f.file("doc.json").c_str(), 0700);
                                                return f.file("doc.json");
                                            },
                                            "is a directory"},
                             UnwritableCase{"TargetIsAFifo",
                                            [](const ScratchFolder& f) {
                                                ::mkfifo(f.file("doc.json").c_str(), 0600);
                                                // A rename would quietly replace a FIFO with a
                                                // regular file, so the writer has to look at the
                                                // target's kind before it gets that far.
                                                return f.file("doc.json");
                                            },
                                            "is a FIFO"},
                             UnwritableCase{"LinkLoop",
                                            [](const ScratchFolder& f) {
                                                ::symlink("b", f.file("a").c_str());
                                                ::symlink("a", f.file("b").c_str());
                                                // a points to b and b back to a, so following them
                                                // never reaches a file. The expected text is the
                                                // start of the system's message for too many
                                                // symbolic links.
                                                return f.file("a");
                                            },
                                            "Too many levels"},
                             UnwritableCase{"ProcFileSystem",
                                            [](const ScratchFolder&) { return std::string("/proc/vexor/doc.json"); },
                                            "/proc/vexor/doc.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vexor
