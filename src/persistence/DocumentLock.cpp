// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/DocumentLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vexor {

DocumentLock::DocumentLock(const std::string& documentPath) : path_(documentPath + ".lock") { take(); }

DocumentLock::~DocumentLock() {
    if (fd_ >= 0) ::close(fd_); // closing the only descriptor releases the lock
}

bool DocumentLock::take() {
    if (fd_ >= 0) return true;
    // O_NOFOLLOW: a link planted at the lock's name is not followed.
    const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    elsewhere_ = false;
    if (fd < 0) return false;
    int result = 0;
    while ((result = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {}
    if (result != 0) {
        elsewhere_ = errno == EWOULDBLOCK;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

} // namespace vexor
