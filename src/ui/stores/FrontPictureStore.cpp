#include "ui/stores/FrontPictureStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtGlobal>

#include <elf.h>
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
constexpr std::string_view kShippedMagic = "Vexor shipped front picture 1\n";
constexpr std::string_view kFileTag = "file ";
constexpr std::string_view kFontTag = "font ";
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

// The program's build identifier (the GNU build-id note the linker writes,
// a hash of the linked program), in hex; empty when it has none.
const std::string& buildId() {
    static const std::string id = [] {
        std::string hex;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* data) {
                // The first object listed is the program itself.
                auto& out = *static_cast<std::string*>(data);
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                    if (segment.p_type != PT_NOTE) continue;
                    // The loader gives the program's base address as a number.
                    // NOLINTNEXTLINE(performance-no-int-to-ptr)
                    const auto* at = reinterpret_cast<const unsigned char*>(info->dlpi_addr + segment.p_vaddr);
                    std::size_t left = segment.p_memsz;
                    while (left >= sizeof(ElfW(Nhdr))) {
                        ElfW(Nhdr) note{};
                        std::memcpy(&note, at, sizeof note);
                        const std::size_t name = (note.n_namesz + 3u) & ~std::size_t{3};
                        const std::size_t desc = (note.n_descsz + 3u) & ~std::size_t{3};
                        if (sizeof note + name + desc > left) break;
                        const unsigned char* body = at + sizeof note;
                        if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 && std::memcmp(body, "GNU", 4) == 0) {
                            static constexpr char digits[] = "0123456789abcdef";
                            for (std::size_t k = 0; k < note.n_descsz; ++k) {
                                out += digits[body[name + k] >> 4];
                                out += digits[body[name + k] & 15];
                            }
                            return 1;
                        }
                        at += sizeof note + name + desc;
                        left -= sizeof note + name + desc;
                    }
                }
                return 1;
            },
            &hex);
        return hex;
    }();
    return id;
}

// The lines a shipped picture starts with for this request: empty when the
// program has no build identifier (then none matches).
std::string shippedPreamble(QSize pixels, double devicePixelRatio, int renderHints) {
    if (buildId().empty()) return {};
    std::string text(kShippedMagic);
    char ratio[32];
    const auto end = std::to_chars(ratio, ratio + sizeof ratio, devicePixelRatio).ptr;
    text += "size " + std::to_string(pixels.width()) + ' ' + std::to_string(pixels.height()) + '\n';
    text += "ratio " + std::string(ratio, end) + '\n';
    text += "hints " + std::to_string(renderHints) + '\n';
    text += "build " + buildId() + '\n';
    text += "qt " + std::string(qVersion()) + '\n';
    return text;
}

// A font file as an installed package leaves it: its size and modification
// time (the device, inode and change time are the installing machine's).
std::string fontIdentity(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "absent";
    return std::to_string(st.st_size) + ':' + std::to_string(st.st_mtim.tv_sec) + '.' +
           std::to_string(st.st_mtim.tv_nsec);
}

// The font lines of a shipped picture: the file the configuration picks for
// each font, as Qt's font database asks it; nothing when the file it picks
// is of another family (the one asked for is not installed).
std::optional<std::string> fontLines(const std::vector<FrontPictureStore::FontRequest>& fonts) {
    std::set<std::string> files;
    for (const FrontPictureStore::FontRequest& font : fonts) {
        FcPattern* pattern = FcPatternCreate();
        const QByteArray family = font.family.toUtf8();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
        FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(font.weight));
        FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcPatternDestroy(pattern);
        FcChar8* file = nullptr;
        FcChar8* found = nullptr;
        const bool ok = match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                        FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
                        QString::fromUtf8(reinterpret_cast<const char*>(found)) == font.family;
        if (ok) files.emplace(reinterpret_cast<const char*>(file));
        if (match != nullptr) FcPatternDestroy(match);
        if (!ok) return std::nullopt;
    }
    std::string lines;
    for (const std::string& file : files) {
        if (file.find('\n') != std::string::npos) return std::nullopt;
        lines += std::string(kFontTag) + fontIdentity(file) + ' ' + file + '\n';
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

// Checks the lines starting with `tag` ("IDENTITY PATH") at the front of
// `rest`, removing them; false at the first file that is not as it was.
bool filesUnchanged(std::string_view& rest, std::string_view tag, std::string (*identityOf)(const std::string&)) {
    while (rest.starts_with(tag)) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos) return false;
        const std::string_view line = rest.substr(tag.size(), end - tag.size());
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos) return false;
        if (identityOf(std::string(line.substr(space + 1))) != line.substr(0, space)) return false;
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

// The picture in the file at `path` when its header starts with `expected`
// and every file its `tag` lines name is as it was; a null image otherwise.
// Only a regular file is read: a pipe or device put in its place must not
// hold up the start.
QImage readPicture(const QString& path, QSize pixels, double devicePixelRatio, const std::string& expected,
                   std::string_view tag, std::string (*identityOf)(const std::string&)) {
    if (expected.empty()) return {};
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    if (!rest.starts_with(expected)) return {};
    rest.remove_prefix(expected.size());
    if (!filesUnchanged(rest, tag, identityOf) || !rest.starts_with(kPixelsTag) || !rest.ends_with('\n')) return {};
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

FrontPictureStore::FrontPictureStore(QString folder, QString shippedFolder)
    : folder_(std::move(folder)), shippedFolder_(std::move(shippedFolder)) {}

FrontPictureStore::~FrontPictureStore() { join(); }

void FrontPictureStore::join() {
    if (writer_.joinable()) writer_.join();
}

QString FrontPictureStore::defaultFolder() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

QString FrontPictureStore::defaultShippedFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" VEXOR_FACES_RELATIVE_DIR));
}

QString FrontPictureStore::path() const { return folder_ + QStringLiteral("/front.picture"); }

QString FrontPictureStore::shippedPath(const QString& folder, QSize pixels) {
    return folder + QStringLiteral("/front-%1x%2.picture").arg(pixels.width()).arg(pixels.height());
}

bool FrontPictureStore::ship(const QImage& picture, int renderHints, const QString& folder,
                             const std::vector<FontRequest>& fonts) {
    if (picture.isNull() || picture.format() != kFormat) return false;
    const std::string start = shippedPreamble(picture.size(), picture.devicePixelRatio(), renderHints);
    const std::optional<std::string> fontFiles = fontLines(fonts);
    if (start.empty() || !fontFiles || !QDir().mkpath(folder)) return false;
    const std::string header = start + *fontFiles + pixelsLine(picture);
    QSaveFile out(shippedPath(folder, picture.size()));
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(header.data(), static_cast<qint64>(header.size()));
    out.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    return out.commit();
}

std::string FrontPictureStore::header(QSize pixels, double devicePixelRatio, int renderHints) {
    std::string text = preamble(pixels, devicePixelRatio, renderHints);
    const std::optional<std::string> files = dependencyLines();
    if (text.empty() || !files) return {};
    return text + *files;
}

QImage FrontPictureStore::take(QSize pixels, double devicePixelRatio, int renderHints) const {
    if (pixels.isEmpty()) return {};
    QImage picture = readPicture(path(), pixels, devicePixelRatio, preamble(pixels, devicePixelRatio, renderHints),
                                 kFileTag, identity);
    if (picture.isNull() && !shippedFolder_.isEmpty()) {
        picture = readPicture(shippedPath(shippedFolder_, pixels), pixels, devicePixelRatio,
                              shippedPreamble(pixels, devicePixelRatio, renderHints), kFontTag, fontIdentity);
    }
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
