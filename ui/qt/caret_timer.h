// The desktop's pace for the caret of a window's focused box: the model
// (ui::CaretBlink) says when the caret shows; this timer ticks it and
// repaints only the caret's few pixels.
#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>

class QWidget;

namespace ui {
class CaretBlink;
class Screen;
}  // namespace ui

namespace ui::qt {

class CaretTimer : public QObject {
  public:
    // toWindow: where a rectangle of the screen (pixels at 100 %) stands in
    // the window, which may show the screen enlarged.
    CaretTimer(QWidget* window, const Screen& screen, CaretBlink& blink,
               std::function<QRectF(const QRectF&)> toWindow);

    bool on() const;

  private:
    void tick();
    QRect currentRect() const;

    QWidget* window_;
    const Screen& screen_;
    CaretBlink& blink_;
    std::function<QRectF(const QRectF&)> toWindow_;
    QTimer timer_;
    QRect shown_;  // where the caret stood at the last tick
};

}  // namespace ui::qt
