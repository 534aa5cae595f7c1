/*
 * Keeps a document that was turned down by giving it a free name beside the original, either by
 * moving the file itself or by writing out bytes the caller holds. Both routes build one candidate
 * name per attempt, skip names already in use and return the name they took. A failed move, or
 * running out of attempts, ends in DocumentFileError.
 */
#include "persistence/RefusedDocument.h"

#include "persistence/DocumentFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vexor {

namespace {

// Enough tries for every document refused within one second, ever.
constexpr int kAttempts = 1000;

bool exists(const std::string& path) {
    struct stat status {};
    // lstat looks at the name itself, so a link whose target is gone still counts as taken.
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace

std::string refusedDocumentPath(const std::string& path, std::chrono::system_clock::time_point when, int attempt) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    // A dot in a directory name ("/d.x/calc") or at the start of the file name ("/d/.calc") begins
    // no extension; the stamp then goes at the very end.
    if (dot == std::string::npos || dot <= nameStart) dot = path.size(); // no extension
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H-%M-%S", &utc);
    std::string name = path.substr(0, dot) + ".refused-" + stamp;
    // Attempt 0 adds nothing and attempt 1 adds "-2", so the number counts documents, not retries.
    if (attempt > 0) name += "-" + std::to_string(attempt + 1);
    return name + path.substr(dot);
}

std::string setAsideRefusedDocument(const std::string& path, std::chrono::system_clock::time_point when) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string aside = refusedDocumentPath(path, when, attempt);
        // rename replaces an existing file silently, so a taken name must be skipped first or an
        // earlier refused document would be lost.
        if (exists(aside)) continue;
        // The file itself moves (a link moves as a link): nothing is copied,
        // so even a document too large to read is kept whole.
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            std::string message = "cannot move ";
            message.append(path).append(" aside to ").append(aside).append(": ").append(std::strerror(errno));
            throw DocumentFileError(message);
        }
        return aside;
    }
    throw DocumentFileError("cannot move " + path + " aside: every refused name for this second is taken");
}

std::string keepRefusedDocument(const std::string& path, std::string_view document,
                                std::chrono::system_clock::time_point when) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string aside = refusedDocumentPath(path, when, attempt);
        if (exists(aside)) continue;
        writeDocumentFile(aside, document);
        return aside;
    }
    throw DocumentFileError("cannot keep the refused document beside " + path +
                            ": every refused name for this second is taken");
}

} // namespace vexor
