/*
 * Shows one model screen in a top-level widget, or in a dialog over its owner's window, and turns
 * Qt's mouse, touch, key, focus and close events into calls on the input object, which maps window
 * points through its viewport. Painting draws the screen scaled into the viewport's content
 * rectangle, then the key pad in window coordinates. A key release with a scan code is held back
 * briefly so that a press arriving right after it can be treated as an auto-repeat, not a release
 * and a new press. `lastScale_` is shared by the resize and pad-change paths, so `onScaleChanged`
 * fires once for each change in scale, whichever path caused it. Closing is left to the registry
 * unless `closeFromModel` started it.
 */
#include "ui/qt/screen_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>
#include <QTouchEvent>
#include <QWindow>
#include <cmath>

#include "ui/accessibility_tracker.h"
#include "ui/qt/caret_timer.h"
#include "ui/qt/pad_accessibility.h"
#include "ui/qt/pad_painter.h"
#include "ui/qt/qt_keys.h"
#include "ui/qt/resources.h"
#include "ui/qt/screen_accessibility.h"
#include "ui/qt/screen_painter.h"

namespace ui::qt {

namespace {

// How long a key release waits for the press that would make it half of an
// auto-repeat pair, and how far apart the two may be stamped.
constexpr int kRepeatWait = 40;           // ms
// A press counts as a repeat only if its timestamp is at most 8 ms after the held release's; for
// example, a release stamped 1000 pairs with a press stamped 1008 but not one stamped 1009.
constexpr quint64 kRepeatPairSpread = 8;  // ms

// Buttons the model does not know, such as extra side buttons, map to 0.
int buttonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 0;
    }
}

// Unlike `buttonOf`, this builds a bit set from all buttons held at once, so left and right held
// together give kLeftButton | kRightButton.
int buttonsOf(Qt::MouseButtons buttons) {
    int state = 0;
    if (buttons & Qt::LeftButton) state |= kLeftButton;
    if (buttons & Qt::RightButton) state |= kRightButton;
    if (buttons & Qt::MiddleButton) state |= kMiddleButton;
    return state;
}

PointF pointOf(QPointF p) {
    return {p.x(), p.y()};
}

QRectF rectOf(const RectF& r) {
    return QRectF(r.x, r.y, r.width, r.height);
}

}  // namespace

ScreenWindow::ScreenWindow(ScreenRegistry& registry, Screen& screen)
    : QWidget(nullptr, Qt::Window),
      registry_(registry),
      screen_(screen),
      input_(registry, screen),
      caret_(new CaretTimer(this, screen, input_.caret(),
                            [this](const QRectF& pixels) { return toWindow(pixels); })),
      designSize_(static_cast<int>(input_.viewport().designSize().width),
                  static_cast<int>(input_.viewport().designSize().height)) {
    // Double-click interval and tap distance come from the platform's style hints, so taps follow
    // the user's desktop settings.
    const QStyleHints* hints = QGuiApplication::styleHints();
    input_.setDoubleTap(hints->mouseDoubleClickInterval(), hints->touchDoubleTapDistance());
    heldReleaseTimer_.setSingleShot(true);
    heldReleaseTimer_.setInterval(kRepeatWait);
    // The timer fires only when no matching press came within 40 ms; the release is then delivered
    // as a real key up.
    connect(&heldReleaseTimer_, &QTimer::timeout, this, [this] {
        // On a busy machine the press that makes the release a repeat may
        // have arrived and still wait behind this timer: it comes in first.
        QCoreApplication::processEvents();
        heldRelease_.reset();
        input_.sendHeldKeyUp();
    });
    // Deletion is left to `closeFromModel`, which calls `deleteLater`; deleting on close would
    // also destroy windows whose close the model refused.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // `paintEvent` covers every pixel, with the frame colour outside the content and the screen
    // inside, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Without tracking, moves with no button held would not arrive, and the cursor would not
    // follow the controls under it.
    setMouseTracking(true);
    // Keyboard focus is needed for key events at all.
    setFocusPolicy(Qt::StrongFocus);
    // Never smaller than the screen with its key pad's button beside it;
    // larger, maximised or full screen, the screen is enlarged to fill it.
    setMinimumSize(normalSize());
    resize(normalSize());
    // The pad changes the viewport, so the minimum size, the window size and the scale can all
    // change here.
    input_.onPadChanged = [this] {
        // A window at its normal size grows to hold the pad, and shrinks
        // back when it goes; an enlarged one makes room inside.
        if (!owner_ && !isMaximized() && !isFullScreen()) {
            setMinimumSize(normalSize());
            SizeF followed = input_.viewport().window();
            // A window that was at its old normal size is resized to the new one; a window the
            // user has resized is left as it is.
            if (followed == input_.normalWindow()) resize(normalSize());
        }
        update();
        padAccessibility_->follow();
        // This shares `lastScale_` with `resizeEvent`, so the callback is not repeated when a
        // later resize finds the same scale.
        if (onScaleChanged && scale() != lastScale_) {
            lastScale_ = scale();
            onScaleChanged();
        }
    };
    setObjectName(QString::fromStdString(screen.formName()));
    // Accessibility is created after the input and caret are in place, because it asks the window
    // for places and focus.
    accessibility_ = std::make_unique<ScreenAccessibility>(*this);
    padAccessibility_ = std::make_unique<PadAccessibility>(*this);
    // This sets the title, cursor and accessibility state before the window is first shown.
    refresh();
}

ScreenWindow::~ScreenWindow() = default;

QSize ScreenWindow::normalSize() const {
    SizeF normal = input_.normalWindow();
    return QSize(static_cast<int>(normal.width), static_cast<int>(normal.height));
}

double ScreenWindow::scale() const {
    return input_.viewport().scale();
}

QRectF ScreenWindow::contentRect() const {
    return rectOf(input_.viewport().content());
}

void ScreenWindow::setDialogScale(double scale) {
    setFixedSize((QSizeF(designSize_) * scale).toSize());
}

QPointF ScreenWindow::twipsAt(QPointF position) const {
    PointF t = input_.viewport().twipsAt(pointOf(position));
    return QPointF(t.x, t.y);
}

QRectF ScreenWindow::toWindow(const QRectF& pixels) const {
    return rectOf(input_.viewport().toWindow({pixels.x(), pixels.y(), pixels.width(), pixels.height()}));
}

QRect ScreenWindow::windowRectOf(const Control& control) const {
    AccessibilityTracker::Place p = AccessibilityTracker::placeOf(control);
    return rectOf(input_.viewport().twipsToWindow(p.left, p.top, p.width, p.height)).toAlignedRect();
}

void ScreenWindow::refresh() {
    QString caption = QString::fromStdString(screen_.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    // The pointer is re-evaluated only once a mouse position with a non-negative x has been
    // recorded, since the control under a still pointer may have changed.
    if (lastPosition_.x() >= 0) updatePointer(lastPosition_);
    update();
    accessibility_->follow();
    padAccessibility_->follow();
}

void ScreenWindow::closeFromModel() {
    // The flag makes `closeEvent` accept, instead of asking the registry again.
    closingFromModel_ = true;
    close();
    deleteLater();
}

void ScreenWindow::standOver(ScreenWindow& owner) {
    owner_ = &owner;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The normal-size minimum would stop `setFixedSize` from shrinking the dialog below it.
    setMinimumSize(0, 0);
    setDialogScale(owner.scale());
    // `winId` forces a native window, so `windowHandle` is not null and the dialog can be made
    // transient for its owner.
    winId();
    windowHandle()->setTransientParent(owner.windowHandle());
}

void ScreenWindow::updatePointer(QPointF position) {
    Cursor cursor = input_.cursorAt(pointOf(position));
    // While the model shows a drag icon, the pointer is not replaced.
    if (!cursor.dragIcon.empty()) return;  // the drag icon stays
    setCursor(cursorFor(cursor.pointer));
}

bool ScreenWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            // A press of the held key at the moment of its release is a repeat.
            auto* key = static_cast<QKeyEvent*>(event);
            // All three must match: the scan code of the held release, a timestamp within the
            // spread, and the input still holding an up for that key name.
            if (heldRelease_ && key->nativeScanCode() == heldRelease_->scanCode &&
                key->timestamp() - heldRelease_->timestamp <= kRepeatPairSpread &&
                input_.holdsKeyUp(keyNameOf(*key))) {
                heldRelease_.reset();
                heldReleaseTimer_.stop();
                // Tab and Backtab go on to the focus-order branch below, which passes the event's
                // own repeat flag.
                if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
                    input_.keyDown(keyNameOf(*key), producedCharacter(*key), shiftStateOf(*key), true);
                    return true;
                }
            }
            break;
        }
        case QEvent::WindowActivate:
            input_.windowActivated();
            break;
        case QEvent::FocusOut:
        // A release pending when focus goes would otherwise pair with no press; the input hears of
        // the loss at once.
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            heldRelease_.reset();
            heldReleaseTimer_.stop();
            input_.windowDeactivated();
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            touch(static_cast<QTouchEvent*>(event));
            return true;
        // The event is consumed either way; with no tip, it is ignored so that no tooltip stays
        // shown.
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            std::string tip = input_.tooltipAt(pointOf(help->pos()));
            if (!tip.empty()) {
                QToolTip::showText(help->globalPos(), QString::fromStdString(tip), this);
            } else {
                QToolTip::hideText();
                event->ignore();
            }
            return true;
        }
        default:
            break;
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab belongs to the screen's own focus order, not to Qt's.
        auto* key = static_cast<QKeyEvent*>(event);
        // `QWidget::event` would move Qt's focus chain on Tab; sending the event straight to
        // `keyPressEvent` keeps it for the screen.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::event(event);
}

void ScreenWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRectF content = contentRect();
    // When the scaled screen does not fill the window (letterboxed), the margin is painted in the
    // frame colour first.
    if (content != QRectF(rect())) painter.fillRect(rect(), colorOf(kFrameColour));
    // Enlarged, the screen is drawn again at the window's resolution, not
    // stretched: its pictures are drawings and its text is set anew.
    painter.translate(content.topLeft());
    painter.scale(scale(), scale());
    // The clip is set in design units after scaling, so controls reaching past the screen's edge
    // do not paint into the margin.
    painter.setClipRect(QRectF(QPointF(0, 0), QSizeF(designSize_)));
    paintScreen(painter, screen_, caret_->on());
    // The pad is placed in window pixels, so the screen's transform and clip are dropped first.
    painter.resetTransform();
    painter.setClipping(false);
    paintPad(painter, input_.pad(), input_.padKeyHeld());
}

void ScreenWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The viewport is recomputed from the new size, and the scale may change with it.
    input_.resize({double(width()), double(height())});
    if (scale() != lastScale_) {
        lastScale_ = scale();
        if (onScaleChanged) onScaleChanged();
    }
}

void ScreenWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && onWindowStateChanged) onWindowStateChanged();
    // The window is active only now: assistive technology hears of its focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) accessibility_->windowFocused();
}

void ScreenWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    accessibility_->windowFocused();
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* event) {
    lastPosition_ = event->position();
    input_.pointerMove(pointOf(event->position()), buttonsOf(event->buttons()),
                       shiftStateFor(event->modifiers()));
    updatePointer(event->position());
}

void ScreenWindow::mousePressEvent(QMouseEvent* event) {
    input_.pointerDown(pointOf(event->position()), buttonOf(event->button()),
                       shiftStateFor(event->modifiers()));
    update();
}

void ScreenWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    input_.pointerDown(pointOf(event->position()), buttonOf(event->button()),
                       shiftStateFor(event->modifiers()), true);
}

void ScreenWindow::mouseReleaseEvent(QMouseEvent* event) {
    input_.pointerUp(pointOf(event->position()), buttonOf(event->button()),
                     shiftStateFor(event->modifiers()));
    update();
    lastPosition_ = event->position();
    updatePointer(event->position());
}

void ScreenWindow::touch(QTouchEvent* event) {
    // Accepting `TouchBegin` is what makes Qt send the updates and end for this touch.
    event->accept();
    int shift = shiftStateFor(event->modifiers());
    // A cancel ends every touch at once, with no points to walk and no repaint here.
    if (event->type() == QEvent::TouchCancel) {
        input_.touchCancel(shift);
        return;
    }
    auto time = static_cast<double>(event->timestamp());
    for (const QEventPoint& point : event->points()) {
        PointF at = pointOf(point.position());
        switch (point.state()) {
            case QEventPoint::Pressed:
                input_.touchBegin(point.id(), at, time, shift);
                break;
            case QEventPoint::Updated:
                input_.touchMove(point.id(), at, shift);
                break;
            case QEventPoint::Released:
                input_.touchEnd(point.id(), at, time, shift);
                break;
            // Stationary points carry nothing new and are skipped.
            default:
                break;
        }
    }
    // `touchesEnded` comes after the last point's `touchEnd`, so the input sees each release
    // before the end of the gesture.
    if (event->type() == QEvent::TouchEnd) input_.touchesEnded(shift);
    update();
}

void ScreenWindow::keyPressEvent(QKeyEvent* event) {
    input_.keyDown(keyNameOf(*event), producedCharacter(*event), shiftStateOf(*event), event->isAutoRepeat());
}

void ScreenWindow::keyReleaseEvent(QKeyEvent* event) {
    // With auto-repeat, Qt sends a release before each repeated press; only the final real release
    // is handled.
    if (event->isAutoRepeat()) return;  // a held key is released once
    // With no scan code, no press could be matched to the release, so it is sent as a key up at
    // once.
    if (event->nativeScanCode() == 0) {
        input_.keyUp(keyNameOf(*event), shiftStateOf(*event));
        return;
    }
    // A newer release replaces any pending one, and its 40 ms wait starts again.
    heldRelease_.reset();
    heldReleaseTimer_.stop();
    input_.holdKeyUp(keyNameOf(*event), shiftStateOf(*event));
    heldRelease_ = HeldRelease{event->nativeScanCode(), event->timestamp()};
    heldReleaseTimer_.start();
}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    if (closingFromModel_) {
        event->accept();
        return;
    }
    // The model decides: the screen unloads, a dialog answers as its own
    // button would, a disabled screen stays.
    event->ignore();
    registry_.closeRequested(screen_);
}

}  // namespace ui::qt
