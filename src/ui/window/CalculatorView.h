#pragma once

#include "engine/Key.h"
#include "model/CalculatorModel.h"
#include "ui/face/FrontCache.h"
#include "ui/input/HeldKeys.h"
#include "ui/input/KeyMap.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QAction;
class QTimer;
class QVariantAnimation;

namespace vexor {

class AppSettings;
class HistoryMenu;
namespace program {
class ProgramViewAction;
}
class KeySound;
class RegistersMenu;

// What the face asks of the application around it.
struct ShellActions {
    std::function<void()> about;               // the About panel
    std::function<void()> hide;                // put the application out of sight
    std::function<void()> quit;                // end the application
    std::function<void(double)> refreshShadow; // follow the face's shape for so many seconds
    std::function<bool()> canCheckForUpdates;
    std::function<void()> checkForUpdates;
};

// The whole content of the calculator window: the front (display band and
// keyboard) and the back, between which it turns. It holds no calculator
// state; it shows the model's display and sends it key events:
// - a mouse press on a key (its cap and bezel) clicks, then sends key-down;
//   the release, wherever it happens, sends key-up exactly once;
// - a press anywhere else drags the window, except on the badge, whose
//   click turns the calculator over; while the back shows, a click anywhere
//   turns it back;
// - computer keys (ComputerKeys.h) while the face has focus and the front
//   shows: the click, then key-down, and key-up on release; a held key
//   strokes once whatever the auto-repeat does (HeldKeys.h), and a key the
//   model reports as taken by an ON combination does nothing at all. Ctrl+Q
//   and Ctrl+W quit; Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y undo and redo (HistoryMenu.h);
//   Ctrl+C and Ctrl+V copy and paste (ClipboardActions.h); Ctrl+plus,
//   Ctrl+minus and Ctrl+0 zoom (WindowZoom.h); other Ctrl combinations are
//   left alone; while Ctrl alone is held the front shows each key's
//   computer key (KeyOverlay.h); Shift+F10 and the Menu key open the menu
//   at the face; which computer keys count is the "Type Every Key" setting
//   (KeyMap.h);
// - a key's tooltip names it, its gold and blue functions and its computer
//   key; undo, redo, copy, paste and the turn say what they did to a screen
//   reader (FaceAccessibility.h);
// - a right click opens the menu: "Undo …" and "Redo …" (HistoryMenu.h),
//   "About Vexor", "Check for Updates…"
//   (present only when an update feed is configured), "Hide Vexor",
//   "Key Click" and "Type Every Key" (the settings, toggled), "Show Registers"
//   (RegistersMenu.h), "Quit Vexor" (Ctrl+Q shown); "Keyboard…"
//   (KeyboardCard.h) follows the user guide's entry; "Show Program" (Ctrl+P,
//   ProgramViewAction.h) the full-speed switch, and the observer passes the
//   model's changes on to both windows.
class CalculatorView : public QWidget {
public:
    CalculatorView(CalculatorModel& model, KeySound& sound, AppSettings& settings, ShellActions actions,
                   QWidget* parent = nullptr);
    ~CalculatorView() override;

    CalculatorModel& model() const { return model_; }
    bool showingBack() const { return showingBack_; }
    // The angle of the turn (0 front, 180 back; between while turning).
    double angle() const { return angle_; }
    // Where the visible side is drawn: its rectangle's transform in view
    // coordinates (identity at rest).
    QTransform visibleTransform() const;
    // The front's cached picture (for tests).
    const face::FrontCache& frontCache() const { return frontCache_; }
    // Where the front's first picture is looked for and kept between runs.
    void keepFrontPictureIn(face::FrontPictureStore& store) { frontCache_.setStore(&store); }
    // The key held down by the mouse, if any.
    std::optional<Key> pressedKey() const { return pressedKey_; }
    // Turns the calculator over with the 0.55 s animation.
    void turnOver();
    // Shows one side at rest at once (angle 0 or 180), without the turn: a
    // screenshot of the back.
    void showSideAtRest(bool back);
    // The context menu (built once; its actions are live).
    QMenu* contextMenu() const { return menu_; }
    program::ProgramViewAction* programView() const { return programView_; }
    QAction* keyClickAction() const { return keyClickAction_; }
    QAction* typeEveryKeyAction() const { return typeEveryKeyAction_; }
    // The computer keys read now: the short map, or every key.
    KeyMapChoice keyMapChoice() const { return keyMap_; }
    // Whether the front shows the computer keys (Ctrl held).
    bool showsKeyOverlay() const { return overlay_; }
    // Opens the menu at the face, as Shift+F10 and the Menu key do.
    void openMenuAtFace();

    // A short note over the display band, for a few seconds (a refused
    // paste says why); the label is named "faceNote".
    void showNote(const QString& text);

    QSize sizeHint() const override;
    // The face's size at the usual zoom, in points.
    static QSize usualSize();
    // Sets the render hints every paint of the face uses.
    static void prepare(QPainter& painter);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildMenu();
    void speakWhatActionsDid();
    void speakHistoryStep(bool redo, const std::optional<Step>& step);
    bool handleKey(QKeyEvent* event, bool release);
    QPointF toFace(QPointF point) const;
    QImage renderSide(bool back) const;
    QRect displayRect() const;
    QRect keyRect(Key key) const; // what pressing or releasing the key repaints
    void setOverlay(bool shown);
    QString keyToolTip(Key key) const;

    CalculatorModel& model_;
    KeySound& sound_;
    AppSettings& settings_;
    ShellActions actions_;
    QMenu* menu_ = nullptr;
    QAction* keyClickAction_ = nullptr;
    QAction* typeEveryKeyAction_ = nullptr;
    KeyMapChoice keyMap_ = KeyMapChoice::shortMap;
    bool overlay_ = false;
    QAction* updatesAction_ = nullptr;
    QAction* filesAction_ = nullptr; // the first file entry: Copy and Paste go before it
    HistoryMenu* history_ = nullptr;
    RegistersMenu* registers_ = nullptr;
    program::ProgramViewAction* programView_ = nullptr;
    QVariantAnimation* turn_ = nullptr;
    QLabel* note_ = nullptr;
    QTimer* noteTimer_ = nullptr;
    face::FrontCache frontCache_; // the front at rest, drawn once per size
    LCD shownLcd_;                // the display as last asked to be painted
    QImage frontImage_;
    QImage backImage_;
    bool showingBack_ = false;
    double angle_ = 0;
    bool shownOnce_ = false;
    std::optional<Key> pressedKey_;
    bool badgePressed_ = false;
    bool backPressed_ = false;
    CalculatorModel::HeldComputerKeys held_;
    HeldKeys heldKeys_;
};

} // namespace vexor
