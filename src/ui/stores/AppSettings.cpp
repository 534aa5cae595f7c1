/*
 * Reads and writes the persistent settings through one QSettings object, opened on the
 * application's own store or on an INI file. Getters ask that object on each call and keep no
 * copy, so a value just set is what the next read returns. Setters and the removal sync before
 * they return.
 */
#include "ui/stores/AppSettings.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>

namespace vexor {

namespace {
// These strings name values already in users' stores: after a change to one, its saved value would
// read as unset.
constexpr auto kKeyClick = "keyClick";
constexpr auto kFullSpeed = "runFullSpeed";
constexpr auto kTypeEveryKey = "typeEveryKey";
constexpr auto kCalculatorState = "calculatorState";
constexpr auto kUpdateFeedUrl = "updateFeedURL";
constexpr auto kLastFolder = "lastFolder";
} // namespace

AppSettings::AppSettings() : settings_(std::make_unique<QSettings>(QStringLiteral("Vexor"), QStringLiteral("Vexor"))) {}

AppSettings::AppSettings(const QString& path) : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

// Defined here because unique_ptr needs the full QSettings type to delete it, and the header only
// declares that class.
AppSettings::~AppSettings() = default;

bool AppSettings::keyClick() const { return settings_->value(kKeyClick, false).toBool(); }

void AppSettings::setKeyClick(bool on) {
    settings_->setValue(kKeyClick, on);
    settings_->sync();
}

bool AppSettings::typeEveryKey() const { return settings_->value(kTypeEveryKey, false).toBool(); }

void AppSettings::setTypeEveryKey(bool on) {
    settings_->setValue(kTypeEveryKey, on);
    settings_->sync();
}

bool AppSettings::fullSpeed() const { return settings_->value(kFullSpeed, false).toBool(); }

void AppSettings::setFullSpeed(bool on) {
    settings_->setValue(kFullSpeed, on);
    settings_->sync();
}

QString AppSettings::lastFolder() const { return settings_->value(kLastFolder).toString(); }

void AppSettings::setLastFolder(const QString& folder) {
    // Written only when it changes: most dialogs stay in the same folder.
    if (lastFolder() == folder) return;
    settings_->setValue(kLastFolder, folder);
    settings_->sync();
}

QString AppSettings::directory() const { return QFileInfo(settings_->fileName()).absolutePath(); }

QString AppSettings::fileName() const { return settings_->fileName(); }

std::optional<std::string> AppSettings::calculatorState() const {
    const QVariant value = settings_->value(kCalculatorState);
    // A missing key is not the same as a stored empty text, which comes back as an empty string;
    // CalculatorStore takes nullopt to mean there is no old document to move.
    if (!value.isValid()) return std::nullopt;
    const QByteArray bytes = value.toString().toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void AppSettings::storeCalculatorState(std::string_view document) {
    // Kept as text, so the document must be valid UTF-8 to read back byte for byte.
    settings_->setValue(kCalculatorState, QString::fromUtf8(document.data(), static_cast<qsizetype>(document.size())));
    settings_->sync();
}

void AppSettings::removeCalculatorState() {
    settings_->remove(kCalculatorState);
    settings_->sync();
}

QString AppSettings::updateFeedUrl() const { return settings_->value(kUpdateFeedUrl).toString(); }

} // namespace vexor
