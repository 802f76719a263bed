// Paints a screen from the model: back colour, background picture, then the
// controls in stacking order, text boxes last, each text where the model's
// layout puts it and in the colours its look gives.
#pragma once

#include <QRectF>

class QPainter;

namespace ui {
class Screen;
class Control;
}  // namespace ui

namespace ui::qt {

// caretOn: the blinking caret of the focused box is in its visible phase.
void paintScreen(QPainter& painter, const Screen& screen, bool caretOn = true);

// The rectangle of a control in pixels.
QRectF pixelRect(const Control& control);
// Where the caret of a text box stands, or an empty rectangle when the box
// shows none (locked, disabled or without the focus).
QRectF caretRect(const Control& box);

}  // namespace ui::qt
