#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QSettings;

namespace vexor {

// The user settings of the application: the key click switch ("keyClick",
// false unless the user turned it on), full-speed program runs
// ("runFullSpeed", likewise), the full key map ("typeEveryKey", likewise) and, from earlier versions, the saved
// calculator
// ("calculatorState", the saved-state document as JSON text), which
// CalculatorStore moves to its own file. Every write is synced to storage at
// once.
class AppSettings {
public:
    // The application's own store (organisation and application "Vexor").
    AppSettings();
    // A store in the INI file at `path`, for tests and tools.
    explicit AppSettings(const QString& path);
    ~AppSettings();
    AppSettings(const AppSettings&) = delete;
    AppSettings& operator=(const AppSettings&) = delete;

    bool keyClick() const;
    void setKeyClick(bool on);

    // Read every key of the calculator from the computer keyboard
    // ("typeEveryKey", false unless turned on: the short map alone).
    bool typeEveryKey() const;
    void setTypeEveryKey(bool on);

    // Run programs at full speed ("runFullSpeed", false unless turned on).
    bool fullSpeed() const;
    void setFullSpeed(bool on);

    // The folder the last file dialog chose a file in ("lastFolder"); empty
    // before the first.
    QString lastFolder() const;
    void setLastFolder(const QString& folder);

    // The folder that holds the store, where files kept beside it go.
    QString directory() const;
    // The settings file itself.
    QString fileName() const;

    // The saved document of earlier versions; nothing when there is none.
    std::optional<std::string> calculatorState() const;
    void storeCalculatorState(std::string_view document);
    void removeCalculatorState();

    // The address of the update feed; empty unless one was configured
    // ("updateFeedURL").
    QString updateFeedUrl() const;

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace vexor
