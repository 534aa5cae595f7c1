/*
 * Shows the calculator as one fixed-size widget, front or back, and turns mouse, computer-key and
 * menu input into calls on the model. Input goes one way, through keyDown, keyUp and the menu's
 * handlers; results come back through the model's observer, which repaints the changed part of the
 * display and tells the screen reader and the panels. At rest the front is painted through a
 * cache; during a turn each side is a picture transformed by the current angle. showingBack_ names
 * the side at rest or being turned to and decides how input is taken, while angle_ decides what a
 * turning frame shows.
 */
#include "ui/window/CalculatorView.h"

#include "ui/accessibility/FaceAccessibility.h"
#include "ui/accessibility/KeyWords.h"
#include "ui/face/BackPainter.h"
#include "ui/face/FaceFlip.h"
#include "ui/face/FacePainter.h"
#include "ui/face/FaceStyle.h"
#include "ui/face/KeyOverlay.h"
#include "ui/input/ComputerKeys.h"
#include "ui/legends/Keyboard.h"
#include "ui/menus/ClipboardActions.h"
#include "ui/menus/HelpMenu.h"
#include "ui/menus/HistoryMenu.h"
#include "ui/menus/KeyboardCard.h"
#include "ui/menus/ProgramFilesMenu.h"
#include "ui/panels/program/ProgramViewAction.h"
#include "ui/panels/registers/RegistersMenu.h"
#include "ui/panels/tape/TapeMenu.h"
#include "ui/sound/KeySound.h"
#include "ui/stores/AppSettings.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QVariantAnimation>
#include <QWindow>

#include <cmath>

namespace vexor {

namespace {

// Rounded up so that a fractional face is not cut off. The widget can therefore be slightly larger
// than the face, which is why the conversions below scale by width() / kWidth instead of taking
// one unit as one pixel.
const QSize kViewSize(static_cast<int>(std::ceil(face::kWidth)), static_cast<int>(std::ceil(face::kHeight)));

// Takes a point in face units, so widget positions must go through toFace() first. The first key
// whose area holds the point wins; a point between keys gives nothing.
std::optional<Key> keyUnder(QPointF facePoint) {
    for (const KeyFace& keyCap : keyFaces()) {
        if (face::keyHitRect(keyCap.key).contains(facePoint)) return keyCap.key;
    }
    return std::nullopt;
}

} // namespace

// The order of the calls matters. buildMenu() makes menu_, filesAction_ and history_, which the
// calls after it use, and the registers_ and programView_ that the observer calls. The observer is
// set last, when everything it touches exists.
CalculatorView::CalculatorView(CalculatorModel& model, KeySound& sound, AppSettings& settings, ShellActions actions,
                               QWidget* parent)
    : QWidget(parent), model_(model), sound_(sound), settings_(settings), actions_(std::move(actions)) {
    setFixedSize(kViewSize);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setToolTip(QString());
    buildMenu();
    addClipboardActions(*this, model_, menu_, filesAction_);
    installFaceAccessibility();
    speakWhatActionsDid();

    turn_ = new QVariantAnimation(this);
    turn_->setDuration(face::kTurnMilliseconds);
    turn_->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        angle_ = value.toDouble();
        update();
    });
    // Dropping both pictures makes the next turn draw them afresh with the display of that moment.
    // Qt sends finished only when the animation reaches its end, not on stop(), so a turn reversed
    // halfway keeps its pictures.
    QObject::connect(turn_, &QVariantAnimation::finished, this, [this] {
        frontImage_ = QImage();
        backImage_ = QImage();
        update();
    });

    // What the model changes is the display: only the cells and words of
    // it that changed are redrawn (the whole window before the first paint).
    shownLcd_ = model_.lcd();
    model_.setObserver([this] {
        const LCD lcd = model_.lcd();
        // There are three outcomes: no value repaints the whole display, an empty region repaints
        // nothing, and any other region repaints just that area. shownLcd_ is replaced only after
        // the comparison, since it is the old side of it.
        if (const std::optional<QRegion> changed = frontCache_.changedArea(shownLcd_, lcd)) {
            if (!changed->isEmpty()) update(*changed);
        } else {
            update(displayRect());
        }
        shownLcd_ = lcd;
        announceDisplayChange(*this);
        registers_->modelChanged();
        if (programView_ != nullptr) programView_->modelChanged();
    });
}

// The observer captured this view, and the model is only referenced here, so it can go on changing
// after the view is gone. Clearing the observer keeps it from calling into a destroyed widget.
CalculatorView::~CalculatorView() { model_.setObserver({}); }

// The label and its timer are made at the first note and reused. A later note replaces the text of
// one still showing, and restarting the timer gives it the full four seconds.
void CalculatorView::showNote(const QString& text) {
    if (note_ == nullptr) {
        note_ = new QLabel(this);
        note_->setObjectName(QStringLiteral("faceNote"));
        note_->setAlignment(Qt::AlignCenter);
        note_->setWordWrap(true);
        // Clicks pass through the note to the face below it.
        note_->setAttribute(Qt::WA_TransparentForMouseEvents);
        note_->setStyleSheet(QStringLiteral("QLabel { background: rgba(250, 246, 220, 235); color: #202020; "
                                            "border: 1px solid #806020; border-radius: 4px; padding: 4px 8px; }"));
        noteTimer_ = new QTimer(this);
        noteTimer_->setSingleShot(true);
        noteTimer_->setInterval(std::chrono::milliseconds(4000));
        QObject::connect(noteTimer_, &QTimer::timeout, note_, &QWidget::hide);
    }
    note_->setText(text);
    // Over the display window, which the note explains.
    const QRect band = displayRect();
    // The width has to be fixed before adjustSize(), which then finds the height the wrapped text
    // needs at that width; the move centres the note by that height.
    note_->setFixedWidth(band.width());
    note_->adjustSize();
    note_->move(band.left(), band.center().y() - note_->height() / 2);
    note_->show();
    note_->raise();
    noteTimer_->start();
}

QSize CalculatorView::sizeHint() const { return kViewSize; }

QSize CalculatorView::usualSize() { return kViewSize; }

void CalculatorView::prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// Entries appear in the order they are added here. The shell's callbacks are optional, so each is
// tested before it is called.
void CalculatorView::buildMenu() {
    menu_ = new QMenu(this);
    QAction* about = menu_->addAction(QCoreApplication::translate("CalculatorView", "About Vexor"));
    QObject::connect(about, &QAction::triggered, this, [this] {
        if (actions_.about) actions_.about();
    });
    new HelpMenu(*this, *menu_, nullptr);
    addKeyboardCardEntry(*menu_, nullptr, *this, [this] { return keyMap_; });
    updatesAction_ = menu_->addAction(QCoreApplication::translate("CalculatorView", "Check for Updates…"));
    QObject::connect(updatesAction_, &QAction::triggered, this, [this] {
        if (actions_.checkForUpdates) actions_.checkForUpdates();
    });
    QAction* hide = menu_->addAction(QCoreApplication::translate("CalculatorView", "Hide Vexor"));
    QObject::connect(hide, &QAction::triggered, this, [this] {
        if (actions_.hide) actions_.hide();
    });
    menu_->addSeparator();
    // ProgramFilesMenu appends its own entries, so the count before it is the index of its first
    // one. With 6 actions in the menu, its first entry is at(6). Nothing may be added between the
    // count and the constructor.
    const qsizetype firstFileEntry = menu_->actions().size();
    new ProgramFilesMenu(*menu_, model_, settings_, this);
    filesAction_ = menu_->actions().at(firstFileEntry);
    programView_ = new program::ProgramViewAction(*this, *menu_, model_, settings_.fileName());
    // Made before the tape menu, which takes this action as an argument.
    keyClickAction_ = menu_->addAction(QCoreApplication::translate("CalculatorView", "Key Click"));
    new TapeMenu(*menu_, keyClickAction_, *this, model_, settings_);
    keyClickAction_->setCheckable(true);
    // Set before toggled is connected, so that loading the setting does not write it back.
    keyClickAction_->setChecked(settings_.keyClick());
    QObject::connect(keyClickAction_, &QAction::toggled, this, [this](bool on) { settings_.setKeyClick(on); });
    typeEveryKeyAction_ = menu_->addAction(QCoreApplication::translate("CalculatorView", "Type Every Key"));
    typeEveryKeyAction_->setCheckable(true);
    typeEveryKeyAction_->setChecked(settings_.typeEveryKey());
    // The handler below is not connected yet when the saved state is set, so the key map has to be
    // chosen here as well.
    keyMap_ = settings_.typeEveryKey() ? KeyMapChoice::everyKey : KeyMapChoice::shortMap;
    QObject::connect(typeEveryKeyAction_, &QAction::toggled, this, [this](bool on) {
        settings_.setTypeEveryKey(on);
        keyMap_ = on ? KeyMapChoice::everyKey : KeyMapChoice::shortMap;
        // The overlay is drawn from keyMap_, so only a visible one needs repainting.
        if (overlay_) update();
    });
    registers_ = new RegistersMenu(*menu_, model_, settings_, this);
    menu_->addSeparator();
    QAction* quit = menu_->addAction(QCoreApplication::translate("CalculatorView", "Quit Vexor"));
    // Shown in the menu; the face carries the keys out itself (handleKey).
    quit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
    quit->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(quit, &QAction::triggered, this, [this] {
        if (actions_.quit) actions_.quit();
    });
    // The menu reflects the current setting and updater each time it opens;
    // without an update feed there is nothing to check, and no entry.
    const auto showUpdates = [this] {
        updatesAction_->setVisible(actions_.canCheckForUpdates && actions_.canCheckForUpdates());
    };
    QObject::connect(menu_, &QMenu::aboutToShow, this, [this, showUpdates] {
        // If the setting was changed elsewhere, this emits toggled, and the handler stores the
        // value just read, which changes nothing.
        keyClickAction_->setChecked(settings_.keyClick());
        showUpdates();
    });
    showUpdates();
    history_ = new HistoryMenu(model_, menu_);
}

// Undo, Redo, Copy and Paste say what they did to a screen reader: the
// keystroke undone or redone, the number copied or pasted.
void CalculatorView::speakWhatActionsDid() {
    menu_->setAccessibleName(QCoreApplication::translate("CalculatorView", "Vexor menu"));
    // The history's own handlers ran first: what was undone is now to redo.
    QObject::connect(history_->undoAction(), &QAction::triggered, this,
                     [this] { speakHistoryStep(false, model_.redoStep()); });
    QObject::connect(history_->redoAction(), &QAction::triggered, this,
                     [this] { speakHistoryStep(true, model_.undoStep()); });
    // The clipboard actions are found by their shortcut among the widget's own actions, so
    // addClipboardActions() must have run before. Qt calls slots in the order they were connected,
    // so handlers connected there run first, and the display read here is the one after a paste.
    for (QAction* action : actions()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Copy)) {
            QObject::connect(action, &QAction::triggered, this, [this] {
                if (model_.copyText())
                    speak(*this, QCoreApplication::translate("CalculatorView", "copied %1").arg(spokenDisplay(*this)));
                else speak(*this, QCoreApplication::translate("CalculatorView", "nothing to copy"));
            });
        } else if (action->shortcut() == QKeySequence(QKeySequence::Paste)) {
            QObject::connect(action, &QAction::triggered, this, [this] {
                speak(*this, QCoreApplication::translate("CalculatorView", "pasted %1").arg(spokenDisplay(*this)));
            });
        }
    }
}

// An empty step means that there was nothing to undo or redo, and that is spoken too, so the
// command is never silent.
void CalculatorView::speakHistoryStep(bool redo, const std::optional<Step>& step) {
    if (!step)
        speak(*this, redo ? QCoreApplication::translate("CalculatorView", "nothing to redo")
                          : QCoreApplication::translate("CalculatorView", "nothing to undo"));
    else
        speak(*this, (redo ? QCoreApplication::translate("CalculatorView", "redid %1")
                           : QCoreApplication::translate("CalculatorView", "undid %1"))
                         .arg(stepLabel(*step)));
}

// Converts widget coordinates to face units; displayRect() and keyRect() convert the other way.
QPointF CalculatorView::toFace(QPointF point) const {
    return {point.x() * face::kWidth / width(), point.y() * face::kHeight / height()};
}

QRect CalculatorView::displayRect() const {
    const QRectF window = face::kLCD;
    // toAlignedRect() rounds outwards, so pixels only partly covered are repainted too: an area
    // from 10.4 to 50.2 becomes 10 to 51.
    return QRectF(window.left() * width() / face::kWidth, window.top() * height() / face::kHeight,
                  window.width() * width() / face::kWidth, window.height() * height() / face::kHeight)
        .toAlignedRect();
}

QRect CalculatorView::keyRect(Key key) const {
    // A pixel around the key's area: FrontCache draws a pressed key out to
    // the whole device pixels around it.
    const QRectF area = face::keyPressArea(key);
    return QRectF(area.left() * width() / face::kWidth, area.top() * height() / face::kHeight,
                  area.width() * width() / face::kWidth, area.height() * height() / face::kHeight)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

bool CalculatorView::event(QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Once the focus is gone, the release of a key still down goes elsewhere. The record of
        // held keys is emptied here, and the overlay is hidden because the release of Ctrl may not
        // arrive either.
        heldKeys_.clear();
        setOverlay(false);
    }
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QPointF point = toFace(help->pos());
        // The back has neither keys nor badge to explain, so it gets no tip, even where a key lies
        // on the other side.
        const std::optional<Key> key = showingBack_ ? std::nullopt : keyUnder(point);
        if (!showingBack_ && face::kBadge.contains(point)) {
            QToolTip::showText(help->globalPos(),
                               QCoreApplication::translate("CalculatorView", "Turn the calculator over"), this);
        } else if (key) {
            QToolTip::showText(help->globalPos(), keyToolTip(*key), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

QImage CalculatorView::renderSide(bool back) const {
    const double dpr = devicePixelRatioF();
    // The image is sized in device pixels but painted in widget units: at a ratio of 2, a 300 by
    // 200 widget gives a 600 by 400 image that is still drawn as 300 by 200.
    QImage image(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels, and whatever the side does not paint must stay
    // see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (back) {
        paintBack(painter, QSizeF(size()));
    } else {
        painter.scale(width() / face::kWidth, height() / face::kHeight);
        face::paintFront(painter, model_.lcd(), pressedKey_);
    }
    return image;
}

QTransform CalculatorView::visibleTransform() const {
    const bool back = !face::sideVisible(angle_, false);
    // At rest nothing is transformed, so callers get the identity whichever side shows.
    if (turn_->state() != QAbstractAnimation::Running) return QTransform();
    return face::turnTransform(angle_, back, QSizeF(size()));
}

void CalculatorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    prepare(painter);
    // While turning, the angle alone decides which side shows: showingBack_
    // already names the side being turned to.
    const bool turning = turn_->state() == QAbstractAnimation::Running;
    if (!turning) {
        if (showingBack_) {
            paintBack(painter, QSizeF(size()));
        } else {
            frontCache_.paint(painter, QSizeF(size()), model_.lcd(), pressedKey_);
            if (overlay_) {
                // Scaled only now because the cache takes the widget's size and paints in widget
                // units, while the overlay is laid out in face units.
                painter.scale(width() / face::kWidth, height() / face::kHeight);
                face::paintKeyOverlay(painter, keyMap_);
            }
        }
        return;
    }
    const bool back = face::sideVisible(angle_, true);
    QImage& image = back ? backImage_ : frontImage_;
    // Drawn on the first frame that shows this side, then reused for the rest of the turn, so each
    // further frame costs only a transformed image.
    if (image.isNull()) image = renderSide(back);
    painter.setTransform(face::turnTransform(angle_, back, QSizeF(size())));
    painter.drawImage(QPointF(0, 0), image);
}

void CalculatorView::turnOver() {
    // Changed before the animation starts, so input already belongs to the new side while the old
    // one may still be visible.
    showingBack_ = !showingBack_;
    if (pressedKey_) {
        // A key still held when the calculator turns is released first.
        pressedKey_.reset();
        model_.keyUp();
    }
    turn_->stop();
    // Starting from the current angle lets a turn be reversed without a jump: at 60 degrees on the
    // way to 180, a second call runs from 60 back to 0.
    turn_->setStartValue(angle_);
    turn_->setEndValue(showingBack_ ? 180.0 : 0.0);
    turn_->start();
    speak(*this, showingBack_ ? QCoreApplication::translate("CalculatorView",
                                                            "the back of the calculator; Turn over returns to the keys")
                              : QCoreApplication::translate("CalculatorView",
                                                            "the front of the calculator: the display reads %1")
                                    .arg(spokenDisplay(*this)));
    if (actions_.refreshShadow) actions_.refreshShadow(face::kShadowRefreshSeconds);
}

void CalculatorView::showSideAtRest(bool back) {
    if (pressedKey_) {
        pressedKey_.reset();
        model_.keyUp();
    }
    // stop() does not send finished, and no further angle arrives, so the angle is set and the
    // pictures are dropped by hand below.
    turn_->stop();
    showingBack_ = back;
    angle_ = back ? 180.0 : 0.0;
    frontImage_ = QImage();
    backImage_ = QImage();
    update();
}

// On the front, a key is tried first, then the badge, and any other spot moves the window. On the
// back, the whole surface acts as one button.
void CalculatorView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    if (showingBack_) {
        backPressed_ = true;
        return;
    }
    const QPointF point = toFace(event->position());
    if (const std::optional<Key> key = keyUnder(point)) {
        if (pressedKey_) return; // one key at a time from the mouse
        // Records only the key held by the mouse. Keys typed on the computer keyboard go to the
        // model without passing through here, so they are not drawn as pressed.
        pressedKey_ = key;
        update(keyRect(*key));
        sound_.play();
        model_.keyDown(*key);
        return;
    }
    if (face::kBadge.contains(point)) {
        badgePressed_ = true;
        return;
    }
    // The window handle is null until the native window exists. The window system carries out the
    // move from here, so no state is kept for a release that may not arrive.
    if (QWindow* w = window()->windowHandle()) w->startSystemMove();
}

void CalculatorView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // A calculator key is released wherever the pointer is by now, so that each keyDown from the
    // mouse gets its keyUp.
    if (pressedKey_) {
        // The area must be taken before the reset, which forgets which key it was.
        update(keyRect(*pressedKey_));
        pressedKey_.reset();
        model_.keyUp();
        return;
    }
    const QPointF point = toFace(event->position());
    if (badgePressed_) {
        // The flag is cleared before the position is tested, so letting go outside the badge
        // cancels the turn.
        badgePressed_ = false;
        if (face::kBadge.contains(point)) turnOver();
        return;
    }
    if (backPressed_) {
        backPressed_ = false;
        if (rect().contains(event->position().toPoint())) turnOver();
    }
}

// Returns true when the key was used here. The order of the tests matters: Ctrl itself, the menu
// keys and Ctrl shortcuts come before the calculator's keys, so they also work on the back, and
// none of them reaches the model as a key stroke.
bool CalculatorView::handleKey(QKeyEvent* event, bool release) {
    // Ctrl alone shows the computer keys; any other key with it hides them
    // again, so that a shortcut's key does not leave the overlay behind.
    if (event->key() == Qt::Key_Control) {
        // Ctrl's own flag and the keypad flag do not count as other modifiers. Pressing Ctrl with
        // Shift already held leaves Shift here, so the overlay stays hidden.
        const Qt::KeyboardModifiers others = event->modifiers() & ~(Qt::ControlModifier | Qt::KeypadModifier);
        setOverlay(!release && others == Qt::NoModifier);
        return false;
    }
    setOverlay(false);
    // Auto-repeat is left out so that holding the key down does not open the menu again and again.
    if (!release && !event->isAutoRepeat() &&
        (event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))) {
        openMenuAtFace();
        return true;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        // Ctrl+Y and Ctrl+Shift+Z redo, Ctrl+Z undoes.
        const bool redo = event->key() == Qt::Key_Y || (event->modifiers() & Qt::ShiftModifier);
        // Read before the history acts, because undoing moves the step to the redo side; the
        // menu's handlers run afterwards and so read the opposite side. For a shortcut the history
        // does not take, such as Ctrl+Q, the step goes unused.
        const std::optional<Step> step = redo ? model_.redoStep() : model_.undoStep();
        if (history_->handleKey(*event, release)) {
            if (!release) speakHistoryStep(redo, step);
            return true;
        }
        const bool plainCtrl = (event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
        if (!release && plainCtrl && (event->key() == Qt::Key_W || event->key() == Qt::Key_Q)) {
            if (actions_.quit) actions_.quit();
            return true;
        }
        return false;
    }
    if (!heldKeys_.forward(*event, release)) return true; // a held computer key strokes once
    const QString text = event->text();
    // The ON combinations read which of these keys are held.
    const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
    // Updated before the key is sent on, so the model already knows what is held when a stroke
    // arrives, and before the test for the back, so the record is kept there too.
    if (isPointKey(event->key(), text, keypad) || isMinusKey(event->key(), text)) {
        if (isPointKey(event->key(), text, keypad)) held_.dot = !release;
        if (isMinusKey(event->key(), text)) held_.minus = !release;
        model_.setHeldComputerKeys(held_);
    }
    if (showingBack_) return false;
    const std::optional<Key> key = calculatorKeyFor(event->key(), text, keyMap_, keypad);
    if (!key) return false;
    // A key that the model claims for an ON combination is used up: it makes no click and no
    // stroke of its own.
    if (model_.isKeyTakenByOn(*key, release)) return true;
    if (release) {
        model_.keyUp();
    } else {
        sound_.play();
        model_.keyDown(*key);
    }
    return true;
}

void CalculatorView::keyPressEvent(QKeyEvent* event) {
    // An ignored key event goes on to the parent widget, so keys not used here remain available to
    // it.
    if (handleKey(event, false)) event->accept();
    else event->ignore();
}

void CalculatorView::keyReleaseEvent(QKeyEvent* event) {
    if (handleKey(event, true)) event->accept();
    else event->ignore();
}

void CalculatorView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // The Menu key arrives here too on some platforms, after its key press
    // has opened the menu already.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        if (!menu_->isVisible()) openMenuAtFace();
        return;
    }
    menu_->popup(event->globalPos());
}

void CalculatorView::openMenuAtFace() {
    // Below the display's left edge, where the menu covers keys rather than
    // the number it acts on.
    const QRect lcd = displayRect();
    // popup() returns at once but sends aboutToShow first, so the visibility of the update entry
    // is settled before the loop below looks for an entry to start on.
    menu_->popup(mapToGlobal(QPoint(lcd.left(), lcd.bottom())));
    // Opened from the keyboard, the menu starts on its first entry that can
    // be chosen, so that a screen reader speaks it at once.
    for (QAction* action : menu_->actions()) {
        if (action->isEnabled() && !action->isSeparator() && action->isVisible()) {
            menu_->setActiveAction(action);
            break;
        }
    }
}

void CalculatorView::setOverlay(bool shown) {
    // handleKey() calls this for almost every key event, so an unchanged state must not cause a
    // repaint.
    if (overlay_ == shown) return;
    overlay_ = shown;
    update();
}

QString CalculatorView::keyToolTip(Key key) const {
    const KeyWords& words = keyWords(key);
    const auto q = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };
    QString tip = q(words.name);
    // Without a gold word the whole shifted part is left out, the blue line included.
    if (!words.gold.empty())
        tip +=
            QCoreApplication::translate("CalculatorView", "\ngold f: %1\nblue g: %2").arg(q(words.gold), q(words.blue));
    QStringList typed;
    // The rows depend on the current key map, so the tip follows Type Every Key. Rows without a
    // name are skipped, and two names x and y give "keyboard: x or y".
    for (const ComputerKey* row : computerKeysOf(key, keyMap_)) {
        if (!row->name.empty()) typed << q(row->name);
    }
    if (typed.isEmpty())
        tip +=
            QCoreApplication::translate("CalculatorView", "\nkeyboard: none (Type Every Key in the menu gives it one)");
    else
        tip += QCoreApplication::translate("CalculatorView", "\nkeyboard: %1")
                   .arg(typed.join(QCoreApplication::translate("CalculatorView", " or ")));
    return tip;
}

void CalculatorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing takes the focus and updates the blink task; showing the window again
    // after hiding it leaves both alone.
    if (shownOnce_) return;
    shownOnce_ = true;
    setFocus(Qt::OtherFocusReason);
    model_.updateBlinkTask();
}

} // namespace vexor
