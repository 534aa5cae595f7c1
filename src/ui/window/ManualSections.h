// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

class QMenu;
class QSettings;

namespace vexor {

class AppSettings;
namespace face {
class FrontPictureStore;
}

// The parts of the manual page vexor(1) that describe what the running
// application has, read from its own objects so that the page cannot drift
// from the program: the context menu as built (entries, submenus, switches,
// their shortcuts), the computer keys that press calculator keys (asked of
// the same mapping the face uses), and the files it keeps. The text is in
// help2man's include format: "[SECTION]" lines, each followed by roff.

// One file or folder the application keeps, and what it holds.
struct KeptFile {
    QString path; // absolute; the home folder is written "~"
    QString what;
};

// What the application keeps, from the stores it runs with: the settings,
// the window's place (when not in the same file), the calculator, the
// folder where calculators are set aside (from the menu's file entries) and
// the face's cached picture.
std::vector<KeptFile> keptFiles(const AppSettings& settings, const QSettings& placement,
                                const face::FrontPictureStore& pictures, const QMenu& menu);

// The menu as a roff list (visible entries only; a submenu's entries follow it).
QString manualMenuSection(const QMenu& menu);
// Each calculator key with the computer keys that press it, in face order.
QString manualKeyboardSection();
// The files, in the order given.
QString manualFilesSection(const std::vector<KeptFile>& files);

// All three, written to `path`; 0, or 1 with a message on stderr.
int writeManualSections(const QString& path, const QMenu& menu, const std::vector<KeptFile>& files);

} // namespace vexor
