/*
 * Drives the CaretBlink model from a QTimer at half the desktop's cursor flash time and repaints
 * only the window area the caret covered at the last tick together with the area it covers now.
 */
#include "ui/qt/caret_timer.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

#include "ui/qt/screen_painter.h"
#include "ui/screen.h"
#include "ui/window_input.h"

namespace ui::qt {

CaretTimer::CaretTimer(QWidget* window, const Screen& screen, CaretBlink& blink,
                       std::function<QRectF(const QRectF&)> toWindow)
    : QObject(window), window_(window), screen_(screen), blink_(blink), toWindow_(std::move(toWindow)) {
    int flash = QGuiApplication::styleHints()->cursorFlashTime();
    // A flash time of 1000 ms gives a 500 ms tick; zero or less means no blinking, so the interval
    // stays 0 and the timer is never started.
    timer_.setInterval(flash > 0 ? flash / 2 : 0);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    if (flash > 0) timer_.start();
    // A restart repaints the old caret area if the caret was hidden, and restarts the timer so a
    // full interval passes before the next toggle.
    blink_.onRestart = [this](bool wasOff) {
        if (wasOff) window_->update(shown_);
        if (timer_.interval() > 0) timer_.start();
    };
}

bool CaretTimer::on() const {
    return blink_.on();
}

QRect CaretTimer::currentRect() const {
    Control* box = screen_.focused();
    if (!box || !screen_.isLoaded()) return {};
    // The caret rectangle grows by a pixel on each side before mapping, and toAlignedRect rounds
    // outward to whole pixels.
    return toWindow_(caretRect(*box).adjusted(-1, -1, 1, 1)).toAlignedRect();
}

void CaretTimer::tick() {
    if (!blink_.tick()) return;
    QRect now = currentRect();
    // The union erases the caret where it stood when the focus or caret has moved since the last
    // tick.
    window_->update(now.united(shown_));
    shown_ = now;
}

}  // namespace ui::qt
