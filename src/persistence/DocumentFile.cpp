#include "persistence/DocumentFile.h"

#include "persistence/Excerpt.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vexor {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
    throw DocumentFileError(what + " " + printable(path) + ": " + std::strerror(error));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const noexcept { return fd_; }
    // Closes now, reporting the result (a late write error can surface here).
    int close() noexcept {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The prefix of this file's temporaries; hidden, and recognisable so that a
// later save can remove one left behind by a killed process.
std::string temporaryPrefix(const std::string& name) { return "." + name + ".tmp-"; }

std::string randomSuffix() {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937_64 generator{std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32)};
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix;
    std::uint64_t bits = generator() ^ counter.fetch_add(1, std::memory_order_relaxed);
    for (int i = 0; i < 10; ++i) {
        suffix.push_back(kAlphabet[bits % (sizeof kAlphabet - 1)]);
        bits /= sizeof kAlphabet - 1;
    }
    return suffix;
}

// A temporary at least this old belongs to no save in progress: a save
// holds its temporary for the time of one write and sync of a small file.
constexpr std::time_t kStaleAge = 60; // seconds

// The name of this process's next temporary: the prefix, the process id (so
// that a later save can tell whether the writer still runs), and a random
// part that keeps concurrent saves of one process apart.
std::string temporaryName(const std::string& prefix) {
    return prefix + std::to_string(::getpid()) + "-" + randomSuffix();
}

// The process id in a temporary's name, or 0 for a name without one (written
// before names carried it).
pid_t writerOf(std::string_view rest) {
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 9) return 0;
    pid_t pid = 0;
    for (char c : rest.substr(0, dash)) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// Whether the temporary `name` is left over from a save that no longer
// runs: it is older than any save takes, or the process named in it has
// ended. A temporary of a live writer (another thread, another process on
// the same file) is kept, since that writer is about to rename it.
bool isStale(int folder, const char* name, std::string_view rest) {
    struct stat status {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
    if (std::time(nullptr) - status.st_mtime >= kStaleAge) return true;
    const pid_t writer = writerOf(rest);
    if (writer <= 0 || writer == ::getpid()) return false;
    return ::kill(writer, 0) != 0 && errno == ESRCH;
}

void removeStaleTemporaries(int folder, const std::string& prefix) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return;
    }
    // Removal is best effort: a temporary that cannot be removed does no harm
    // to the document, and this save must not fail because of it.
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        if (isStale(folder, entry->d_name, std::string_view(entry->d_name).substr(prefix.size()))) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot write the new contents of", path, errno);
        }
        written += static_cast<std::size_t>(n);
    }
}

// An unnamed file in `folder`, or -1 when the file system cannot make one.
int openUnnamed(int folder, mode_t mode) {
#ifdef O_TMPFILE
    const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
#else
    (void)folder;
    (void)mode;
#endif
    return -1;
}

// Gives the unnamed file `fd` the name `name` in `folder`; false when
// neither way of linking it is available (no privilege, no /proc).
bool linkUnnamed(int fd, int folder, const std::string& name) {
    if (::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

} // namespace

std::optional<std::string> readDocumentFile(const std::string& path, std::size_t limit) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused
    // below like anything else that is not a regular file.
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (opened < 0) {
        // ENOTDIR: a folder on the way is a file, so there is no such file.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        fail("cannot open", path, errno);
    }
    Descriptor fd(opened);
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) fail("cannot examine", path, errno);
    if (!S_ISREG(status.st_mode)) {
        throw DocumentFileError(printable(path) + " is " + kindOf(status.st_mode) + ", not a saved document");
    }
    const auto tooLarge = [&] {
        throw DocumentFileError(printable(path) + " is larger than the " + std::string(kDocumentSizeLimitText) +
                                " a saved document may have");
    };
    if (static_cast<std::uint64_t>(status.st_size) > limit) tooLarge();

    // The file may grow while it is read; the bound holds for what is read.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            fail("cannot read", path, errno);
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > limit) tooLarge();
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

std::string resolveDocumentPath(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
        std::string target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0) fail("cannot follow the link", current, errno);
        target.resize(static_cast<std::size_t>(n));
        if (target.starts_with('/')) {
            current = std::move(target);
        } else {
            current = folderOf(current).append("/").append(target);
        }
    }
    fail("cannot follow the link", path, ELOOP);
}

void writeDocumentFile(const std::string& path, std::string_view bytes) {
    const std::string target = resolveDocumentPath(path);
    const std::string folderPath = folderOf(target);
    const std::string name = nameOf(target);

    // The permission bits the document keeps, or none for a new file.
    std::optional<mode_t> keptMode;
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) {
            throw DocumentFileError(printable(target) + " is " + kindOf(status.st_mode) + ", not a saved document");
        }
        keptMode = status.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail("cannot examine", target, errno);
    }

    const int folderFd = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) fail("cannot open the folder of", target, errno);
    Descriptor folder(folderFd);

    const std::string prefix = temporaryPrefix(name);
    removeStaleTemporaries(folder.get(), prefix);

    // Removes this save's temporary name when anything below fails.
    std::string temporary;
    struct Cleanup {
        int folder;
        const std::string& name;
        bool armed = false;
        ~Cleanup() {
            if (armed) ::unlinkat(folder, name.c_str(), 0);
        }
    } cleanup{folder.get(), temporary, false};

    // A new file gets 0666 less the umask from the kernel itself; an
    // existing document's bits are kept as they were, whatever the umask.
    const mode_t createMode = keptMode.value_or(0666);
    const auto fill = [&](int fd) {
        if (keptMode && ::fchmod(fd, *keptMode) != 0) fail("cannot set the permissions of the new", target, errno);
        writeAll(fd, bytes, target);
        if (::fsync(fd) != 0) fail("cannot flush the new contents of", target, errno);
    };

    // First choice: an unnamed file, named only between the link and the
    // rename, so that a kill at almost any moment leaves nothing behind.
    bool written = false;
    if (const int unnamedFd = openUnnamed(folder.get(), createMode); unnamedFd >= 0) {
        Descriptor file(unnamedFd);
        fill(file.get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = temporaryName(prefix);
            if (linkUnnamed(file.get(), folder.get(), temporary)) {
                cleanup.armed = true;
                written = true;
                break;
            }
            if (errno != EEXIST) break; // no way to link it here: fall back
        }
        if (written && file.close() != 0) fail("cannot close the new contents of", target, errno);
    }
    // Otherwise a named temporary; a kill before the rename leaves it for
    // the next save to remove.
    for (int attempt = 0; !written && attempt < 100; ++attempt) {
        temporary = temporaryName(prefix);
        const int fd = ::openat(folder.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            fail("cannot create a temporary file beside", target, errno);
        }
        Descriptor file(fd);
        cleanup.armed = true;
        fill(file.get());
        if (file.close() != 0) fail("cannot close the new contents of", target, errno);
        written = true;
    }
    if (!written) fail("cannot create a temporary file beside", target, EEXIST);

    if (::renameat(folder.get(), temporary.c_str(), folder.get(), name.c_str()) != 0) {
        fail("cannot replace", target, errno);
    }
    cleanup.armed = false;
    // The rename is durable only once the folder is on disk too. Some file
    // systems cannot sync a folder (EINVAL); there the rename is all there is.
    if (::fsync(folder.get()) != 0 && errno != EINVAL) fail("cannot flush the folder of", target, errno);
}

} // namespace vexor
