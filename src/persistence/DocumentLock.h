// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vexor {

// The claim of one running program on a document file: an advisory lock
// (flock) on a lock file beside it, "<document>.lock", held for as long as
// the object lives. The lock is on a file of its own because the document is
// replaced by a rename at every save, so a lock on the document's inode would
// be left behind on the old one. Every path that reaches the same folder (a
// symlink, another TMPDIR, another display) reaches the same lock file, and
// the kernel drops the lock when the holder ends in any way, a crash
// included, so a stale lock never exists.
class DocumentLock {
public:
    // Tries once, without waiting; held() tells the outcome.
    explicit DocumentLock(const std::string& documentPath);
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

    // Tries again when not held (another holder may have ended); true once held.
    bool take();
    bool held() const noexcept { return fd_ >= 0; }
    // Another program holds it (as opposed to a lock file that cannot be
    // made at all, as in a read-only folder, where nothing can be saved
    // anyway and saving reports its own failure).
    bool heldElsewhere() const noexcept { return elsewhere_; }
    const std::string& path() const noexcept { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    bool elsewhere_ = false;
};

} // namespace vexor
