/*
 * Reads a state file whole and replaces one by way of a temporary file that is renamed over it.
 * Failures become StateFileError with the system's reason, except that a missing file reads as
 * nothing.
 */
#include "cli/StateFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexor::cli {

namespace {

// The error number is passed in because cleanup calls made before the message is built may change
// errno.
std::string reason(const std::string& what, const std::string& path, int error) {
    return what + " " + path + ": " + std::strerror(error);
}

} // namespace

std::optional<std::string> readStateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        throw StateFileError(reason("cannot open", path, errno));
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before it delivered anything, so it is simply tried
            // again.
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw StateFileError(reason("cannot read", path, error));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void writeStateFileAtomically(const std::string& path, const std::string& bytes) {
    const std::size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The temporary file sits beside the target because rename cannot cross file systems:
    // "a/s.json" gives "a/.s.json.XXXXXX", and mkstemp fills in the X's.
    std::string temporary = (slash == std::string::npos ? std::string() : directory) + "." + name + ".XXXXXX";

    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) throw StateFileError(reason("cannot create a temporary file beside", path, errno));
    // Saves errno before close and unlink can overwrite it, and always throws, so no step after a
    // failed one runs.
    const auto fail = [&](const char* what) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        throw StateFileError(reason(what, path, error));
    };
    // mkstemp creates the file readable by its owner only; a state file gets
    // the usual permissions of a new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The mask can be read only by setting it, hence the two calls above. A mask of 022 gives
    // 0644.
    if (::fchmod(fd, 0666 & ~mask) != 0) fail("cannot set the permissions of the temporary file for");
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write the temporary file for");
        }
        // A write may take fewer bytes than asked; the next round goes on from there.
        written += static_cast<std::size_t>(n);
    }
    // Flushing comes before the rename, so that `path` is not given to data that has yet to reach
    // the disk.
    if (::fsync(fd) != 0) fail("cannot flush the temporary file for");
    // From here on `fail` must not be used: it would close the descriptor a second time.
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw StateFileError(reason("cannot close the temporary file for", path, error));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw StateFileError(reason("cannot replace", path, error));
    }
}

} // namespace vexor::cli
