// Paints a screen from the model on a canvas's 2D context, with the
// program's own fonts and pictures (see web_resources.h): back colour,
// background picture, then the controls in stacking order, text boxes last.
#pragma once

#include <optional>
#include <string>

#include "ui/geometry.h"
#include "ui/key_pad.h"
#include "ui/values.h"

namespace ui {
class Screen;
class Control;
}  // namespace ui

namespace ui::web {

class Painter {
  public:
    // The screen at 100 %, from the context's current origin; caretOn: the
    // blinking caret of the focused box is in its visible phase.
    void paintScreen(const Screen& screen, bool caretOn);
    // The key pad beside the screen, in window pixels: its button, and its
    // keys while it shows, the one held down lit.
    void paintPad(const KeyPad& pad, const std::optional<PadKey>& held);

  private:
    void useFont(const Font& font);
    void drawText(double x, double baseline, const std::string& text, Color color, Color background,
                  const Font& font);
    void frame(const RectF& rect, const std::string& color);
    void clip(const RectF& rect);

    void paintLabel(const Control& label);
    void paintTextBox(const Control& box, bool caretOn);
    void paintImage(const Control& image);
    void paintShape(const Control& shape);
    void paintLine(const Control& line);
};

// A CSS colour.
std::string cssColor(Color color, double alpha = 1.0);
// A number and a length in pixels for CSS, to a thousandth.
std::string cssNumber(double value);
std::string cssPixels(double value);

}  // namespace ui::web
