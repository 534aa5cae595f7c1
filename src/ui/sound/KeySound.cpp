#include "ui/sound/KeySound.h"

#include "ui/sound/ClickPlayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMetaObject>

namespace vexor {

namespace {

// The directories the module is looked for in, by the program's own place
// only (never the working directory or a search path).
QStringList moduleDirectories(const QString& given) {
    if (!given.isEmpty()) return {given};
    const QString program = QCoreApplication::applicationDirPath();
    return {QDir(program).filePath(QStringLiteral(VEXOR_AUDIO_MODULE_RELATIVE_DIR)), program};
}

} // namespace

KeySound::KeySound(std::function<bool()> enabled, QObject* parent, QString moduleDirectory)
    : QObject(parent), enabled_(std::move(enabled)), moduleDirectory_(std::move(moduleDirectory)) {}

KeySound::~KeySound() = default;

int KeySound::playerCount() const { return player_ ? player_->outputCount() : 0; }

void KeySound::openOutputs() {
    opened_ = true;
    for (const QString& directory : moduleDirectories(moduleDirectory_)) {
        const QString path = QDir(directory).filePath(QStringLiteral("libvexor-audio.so"));
        if (!QFile::exists(path)) continue;
        // The module stays loaded for the life of the process: the player's
        // code lives in it.
        QLibrary module(path);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        const auto create = reinterpret_cast<CreateClickPlayer>(module.resolve(kCreateClickPlayerSymbol));
        if (create) {
            player_.reset(create());
            return;
        }
    }
}

void KeySound::play() {
    if (!enabled_ || !enabled_()) return;
    ++queued_;
    QMetaObject::invokeMethod(
        this, [this] { sound(); }, Qt::QueuedConnection);
}

void KeySound::sound() {
    if (!opened_) openOutputs();
    if (player_) player_->play();
}

} // namespace vexor
