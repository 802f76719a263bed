// Every action from the keyboard, with keys that belong to the window and
// never reach a screen, so the screens' own tab order and key handlers stay
// as they are:
//   F6           moves the keyboard from the answer boxes to the screen's
//                clickable controls, and back;
//   Tab, arrows  among the clickable controls, move a visible highlight in
//                reading order (Shift+Tab, Left and Up go back);
//   Enter, Space activate the highlighted control exactly as a click at
//                its centre does.
// On a screen where no box can take the focus (the title, the menus) Tab
// highlights at once; a dialog highlights its first button when it opens.
// The highlighted control is the screen reader's focus.
#pragma once

#include <optional>

#include "ui/geometry.h"
#include "ui/values.h"

namespace ui {

class Control;
class Screen;

namespace key {
inline constexpr int kF6 = 117;
}

// The keys' text for the child and the teacher, as the README and the
// information box give it.
extern const char* const kKeyboardHelp;

// A key went down in the screen's window: true when it is the window's own
// key and must not reach the screen.
bool handlesKeyDown(Screen& screen, int keyCode, int shift);
// A key went up: true when its press was the window's own.
bool handlesKeyUp(Screen& screen, int keyCode, int shift);
// The screen was loaded: no highlight, or a dialog's first button.
void screenLoaded(Screen& screen);

// The control the keyboard highlights on the screen, if any is found now.
Control* highlighted(const Screen& screen);
// How every binding draws the highlight: a thick yellow frame with a dark
// edge round the control, which reads on the green board and on the light
// menus alike; the edge first, the yellow over it.
struct HighlightLook {
    RectF frame;  // pixels at 100 %
    Color edge = 0x101818;
    double edgeWidth = 6;
    Color colour = 0xffd800;
    double width = 3;
};
std::optional<HighlightLook> highlightLook(const Screen& screen);
// The controls the highlight visits, in reading order.
bool isClickable(const Control& control);

}  // namespace ui
