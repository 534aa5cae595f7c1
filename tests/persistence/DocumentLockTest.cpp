// SPDX-License-Identifier: GPL-3.0-or-later
// The lock a running program holds on its document: one holder at a time,
// whichever path reaches the file, given up when the holder goes, and told
// apart from a lock file that cannot be made.
#include "persistence/DocumentLock.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/stat.h>

#include <sys/wait.h>
#include <unistd.h>

namespace vexor {
namespace {

using test::ScratchFolder;

TEST(DocumentLock, OneHolderAtATimeByAnyPathUntilItGoes) {
    ScratchFolder folder;
    const std::string document = folder.file("calculator.json");
    ASSERT_EQ(::symlink(folder.path().c_str(), folder.file("other-way").c_str()), 0);
    auto first = std::make_unique<DocumentLock>(document);
    ASSERT_TRUE(first->held());
    DocumentLock second(folder.file("other-way/calculator.json"));
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.heldElsewhere());
    // Another process is refused the same way.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DocumentLock lock(document);
        ::_exit(!lock.held() && lock.heldElsewhere() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    first.reset();
    EXPECT_TRUE(second.take());
    EXPECT_FALSE(second.heldElsewhere());
}

// A holder that ends in any way, a kill included, leaves no stale lock.
TEST(DocumentLock, AKilledHolderLeavesNoLock) {
    ScratchFolder folder;
    const std::string document = folder.file("calculator.json");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DocumentLock lock(document);
        const char byte = lock.held() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    EXPECT_FALSE(DocumentLock(document).held());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(DocumentLock(document).held());
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(DocumentLock, ALockFileThatCannotBeMadeIsNotAnotherHolder) {
    ScratchFolder folder;
    DocumentLock lock(folder.file("missing-folder/calculator.json"));
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.heldElsewhere());
}

} // namespace
} // namespace vexor
