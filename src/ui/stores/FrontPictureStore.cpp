#include "ui/stores/FrontPictureStore.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>

namespace vexor::face {

namespace {

constexpr std::string_view kMagic = "Vexor front picture 1\n";
constexpr std::string_view kFileTag = "file ";
constexpr std::string_view kPixelsTag = "pixels ";
constexpr qint64 kHeaderLimit = qint64{1} << 20;
constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

// What the face's drawing reads from the environment: where the font
// configuration and the user's fonts are, the desktop whose font settings
// apply, and the language fallback fonts are chosen for.
constexpr const char* kEnvironment[] = {
    "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT",  "HOME", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS",
    "XDG_DATA_HOME",   "XDG_DATA_DIRS",   "XDG_CURRENT_DESKTOP", "LANG", "LANGUAGE",        "LC_ALL",
    "LC_CTYPE",
};

// A file as the kernel knows it: the change time cannot be set back, so a
// file replaced or rewritten in place never matches its old identity.
std::string identity(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return "absent";
    std::string id;
    for (const long long part :
         {static_cast<long long>(st.st_dev), static_cast<long long>(st.st_ino), static_cast<long long>(st.st_size),
          static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec),
          static_cast<long long>(st.st_ctim.tv_sec), static_cast<long long>(st.st_ctim.tv_nsec)}) {
        if (!id.empty()) id += ':';
        id += std::to_string(part);
    }
    return id;
}

// The header's lines that depend on the request and the environment alone.
std::string preamble(QSize pixels, double devicePixelRatio, int renderHints) {
    std::string text(kMagic);
    char ratio[32];
    const auto end = std::to_chars(ratio, ratio + sizeof ratio, devicePixelRatio).ptr;
    text += "size " + std::to_string(pixels.width()) + ' ' + std::to_string(pixels.height()) + '\n';
    text += "ratio " + std::string(ratio, end) + '\n';
    text += "hints " + std::to_string(renderHints) + '\n';
    text += "platform " + QGuiApplication::platformName().toStdString() + '\n';
    for (const char* name : kEnvironment) {
        text += "env ";
        text += name;
        if (const char* value = std::getenv(name)) {
            if (std::strchr(value, '\n') != nullptr) return {}; // not one line: never matches
            text += '=';
            text += value;
        }
        text += '\n';
    }
    return text;
}

void addStrings(std::set<std::string>& paths, FcStrList* list) {
    if (list == nullptr) return;
    while (const FcChar8* s = FcStrListNext(list)) paths.emplace(reinterpret_cast<const char*>(s));
    FcStrListDone(list);
}

// Every file and folder the font configuration reads: its configuration
// files and their folders, the user's configuration places whether they
// exist or not (creating one changes the fonts), the font folders and all
// the font files in them.
void addFontConfiguration(std::set<std::string>& paths) {
    FcConfig* config = FcConfigReference(nullptr);
    if (config == nullptr) return;
    std::set<std::string> files;
    addStrings(files, FcConfigGetConfigFiles(config));
    for (const std::string& file : files) {
        paths.insert(file);
        paths.insert(std::filesystem::path(file).parent_path().string());
    }
    const QString configHome = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString home = QDir::homePath();
    for (const QString& place :
         {configHome + QStringLiteral("/fontconfig"), configHome + QStringLiteral("/fontconfig/fonts.conf"),
          configHome + QStringLiteral("/fontconfig/conf.d"), home + QStringLiteral("/.fonts.conf"),
          home + QStringLiteral("/.fonts.conf.d")}) {
        paths.insert(place.toStdString());
    }
    addStrings(paths, FcConfigGetConfigDirs(config));
    addStrings(paths, FcConfigGetFontDirs(config));
    for (const FcSetName set : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* fonts = FcConfigGetFonts(config, set);
        if (fonts == nullptr) continue;
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
                paths.emplace(reinterpret_cast<const char*>(file));
            }
        }
    }
    FcConfigDestroy(config);
}

// The program and every library loaded so far: the drawing code, Qt, the
// font rasteriser and shaper, and the platform plugin.
void addLoadedCode(std::set<std::string>& paths) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) paths.insert(program.string());
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] == '/') {
                static_cast<std::set<std::string>*>(data)->emplace(info->dlpi_name);
            }
            return 0;
        },
        &paths);
}

// The file lines of the header, or nothing when a path cannot be written
// on one line.
std::optional<std::string> dependencyLines() {
    std::set<std::string> paths;
    addLoadedCode(paths);
    addFontConfiguration(paths);
    std::string lines;
    for (const std::string& path : paths) {
        if (path.find('\n') != std::string::npos) return std::nullopt;
        lines += kFileTag;
        lines += identity(path);
        lines += ' ';
        lines += path;
        lines += '\n';
    }
    return lines;
}

// A multiply-and-xor hash with FNV-1a's 64-bit offset and prime, but taking
// eight bytes per step (the tail byte by byte), so its values are not FNV-1a's:
// eight times fewer steps over a picture of megabytes. It finds a damaged or
// cut-short file, which is all a cache in the user's own folder has to fear;
// it is no defence against a file made to match.
std::uint64_t checksum(const uchar* data, std::size_t size) {
    constexpr std::uint64_t prime = 1099511628211ULL;
    std::uint64_t hash = 14695981039346656037ULL;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof word);
        hash = (hash ^ word) * prime;
    }
    for (; i < size; ++i) hash = (hash ^ data[i]) * prime;
    return hash;
}

std::string pixelsLine(const QImage& picture) {
    char hex[16];
    const std::uint64_t sum = checksum(picture.constBits(), static_cast<std::size_t>(picture.sizeInBytes()));
    const auto end = std::to_chars(hex, hex + sizeof hex, sum, 16).ptr;
    return std::string(kPixelsTag) + std::string(hex, end) + '\n';
}

// Checks the file lines at the front of `rest`, removing them; false at the
// first file that is not as it was.
bool filesUnchanged(std::string_view& rest) {
    while (rest.starts_with(kFileTag)) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return false;
        const std::string_view line = rest.substr(kFileTag.size(), end - kFileTag.size());
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return false;
        if (identity(std::string(line.substr(space + 1))) != line.substr(0, space)) return false;
        rest.remove_prefix(end + 1);
    }
    return true;
}

bool readFully(int fd, void* buffer, std::size_t size) {
    auto* at = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::read(fd, at, size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        at += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

void writePicture(const QString& folder, const QString& path, const std::string& start, const QImage& picture) {
    const std::optional<std::string> files = dependencyLines();
    if (!files || !QDir().mkpath(folder)) return;
    const std::string header = start + *files + pixelsLine(picture);
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(header.data(), static_cast<qint64>(header.size()));
    out.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    out.commit(); // or, on any failure, no file at all
}

} // namespace

FrontPictureStore::FrontPictureStore(QString folder) : folder_(std::move(folder)) {}

FrontPictureStore::~FrontPictureStore() { join(); }

void FrontPictureStore::join() {
    if (writer_.joinable()) writer_.join();
}

QString FrontPictureStore::defaultFolder() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

QString FrontPictureStore::path() const { return folder_ + QStringLiteral("/front.picture"); }

std::string FrontPictureStore::header(QSize pixels, double devicePixelRatio, int renderHints) {
    std::string text = preamble(pixels, devicePixelRatio, renderHints);
    const std::optional<std::string> files = dependencyLines();
    if (text.empty() || !files) return {};
    return text + *files;
}

QImage FrontPictureStore::take(QSize pixels, double devicePixelRatio, int renderHints) const {
    if (pixels.isEmpty()) return {};
    // Only a regular file is read: a pipe or device put in its place must
    // not hold up the start.
    const int fd = ::open(QFile::encodeName(path()).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    const qint64 pixelBytes = qint64{pixels.width()} * pixels.height() * 4;
    const qint64 headerBytes = static_cast<qint64>(st.st_size) - pixelBytes;
    if (headerBytes <= 0 || headerBytes > kHeaderLimit) return {};
    std::string header(static_cast<std::size_t>(headerBytes), '\0');
    if (!readFully(fd, header.data(), header.size())) return {};

    std::string_view rest(header);
    const std::string expected = preamble(pixels, devicePixelRatio, renderHints);
    if (expected.empty() || !rest.starts_with(expected)) return {};
    rest.remove_prefix(expected.size());
    if (!filesUnchanged(rest) || !rest.starts_with(kPixelsTag) || !rest.ends_with('\n')) return {};
    rest.remove_prefix(kPixelsTag.size());
    std::uint64_t sum = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), sum, 16);
    if (error != std::errc() || end != rest.data() + rest.size() - 1) return {};

    QImage picture(pixels, kFormat);
    if (picture.isNull() || picture.sizeInBytes() != pixelBytes) return {};
    if (!readFully(fd, picture.bits(), static_cast<std::size_t>(pixelBytes))) return {};
    if (checksum(picture.constBits(), static_cast<std::size_t>(pixelBytes)) != sum) return {};
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

void FrontPictureStore::keep(const QImage& picture, int renderHints) {
    if (picture.isNull() || picture.format() != kFormat) return;
    join();
    // Read on the window's thread: the platform's name is the application's.
    std::string start = preamble(picture.size(), picture.devicePixelRatio(), renderHints);
    if (start.empty()) return;
    writer_ = std::thread([folder = folder_, path = path(), start = std::move(start), picture] {
        // Nothing thrown here ends the process: a picture not kept only
        // means the next start draws the face (a failed write leaves no
        // file), so the fault goes to the log and the thread ends.
        try {
            writePicture(folder, path, start, picture);
        } catch (const std::exception& e) {
            qWarning("vexor: the face's picture was not kept: %s", e.what());
        } catch (...) {
            qWarning("vexor: the face's picture was not kept: an unknown exception");
        }
    });
}

} // namespace vexor::face
