#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vexor {

// Saved documents on disk, shared by the application's store and vexor-cli.
// No Qt; POSIX calls only.

// A document file that cannot be read or written. The message names the file
// and gives the system's reason ("cannot replace /a/b.json: No space left on
// device").
class DocumentFileError : public std::runtime_error {
public:
    explicit DocumentFileError(const std::string& message) : std::runtime_error(message) {}
};

// The largest document that is read. A saved calculator is about 10 KiB even
// with every register, a full program and all five matrices; anything near
// this bound was not written by the calculator, and refusing it keeps a stray
// large file from costing hundreds of megabytes of parsing.
inline constexpr std::size_t kDocumentSizeLimitMiB = 4;
inline constexpr std::size_t kDocumentSizeLimit = kDocumentSizeLimitMiB << 20;

// The bound as a person reads it ("4 MiB"), written from the number.
inline constexpr auto kDocumentSizeLimitChars = [] {
    static_assert(kDocumentSizeLimitMiB > 0 && kDocumentSizeLimitMiB < 1000);
    std::array<char, 8> text{};
    std::size_t n = 0;
    if (kDocumentSizeLimitMiB >= 100) text[n++] = static_cast<char>('0' + kDocumentSizeLimitMiB / 100);
    if (kDocumentSizeLimitMiB >= 10) text[n++] = static_cast<char>('0' + kDocumentSizeLimitMiB / 10 % 10);
    text[n++] = static_cast<char>('0' + kDocumentSizeLimitMiB % 10);
    for (char c : std::string_view(" MiB")) text[n++] = c;
    return text;
}();
inline constexpr std::string_view kDocumentSizeLimitText{kDocumentSizeLimitChars.data()};

// The bytes of the document at `path`, or nothing when there is no such file
// (nor a folder on the way to it).
// A symbolic link is followed. Only a regular file of at most `limit` bytes
// is read: a directory, a FIFO, a device (such as a link to /dev/zero) or a
// larger file is refused with DocumentFileError before any of it is read, and
// opening never blocks (a FIFO without a writer is refused at once). Any other
// failure to open or read throws DocumentFileError too.
std::optional<std::string> readDocumentFile(const std::string& path, std::size_t limit = kDocumentSizeLimit);

// Replaces the document at `path` in one step, so that after a crash or a
// power cut at any moment the file holds either the old document or the new
// one, complete. The bytes go to a temporary file in the same folder (an
// unnamed one where the file system allows it, linked in just before the
// rename), which is synced to disk, renamed over the target, and then the
// folder itself is synced.
//
// A symbolic link at `path` is followed: its target is replaced and the link
// stays. An existing file keeps its permission bits; a new file gets 0666
// less the umask. An existing target that is not a regular file is refused.
// A named temporary left behind by a process killed mid-save
// (".NAME.tmp-PID-RANDOM" beside the target) is removed by the next save of
// the same file once it is a minute old or its process has ended; a
// temporary of a save still running (another thread, another process) is
// left to its writer.
//
// On failure the target is untouched, this save's temporary file is removed,
// and DocumentFileError is thrown.
void writeDocumentFile(const std::string& path, std::string_view bytes);

// The file `path` finally names after following symbolic links (at most 40),
// for callers that need the real file beside which to put others. A path
// that is not a link is returned as it is.
std::string resolveDocumentPath(const std::string& path);

} // namespace vexor
