// The page as assistive technology meets it: over the canvas, each shown
// screen's window is a group (a dialog: a modal dialog) of elements, one for
// each control the model describes (ui/accessibility.h), with its role,
// name, text and states, in reading order and where the control stands; the
// key pad beside the front screen gives its button and its keys as buttons.
// After every round of handlers the elements follow what each screen's
// tracker says changed (ui/accessibility_tracker.h), and what a screen
// announces is spoken through a polite live region. A press with no pointer
// behind it, as a screen reader makes it, presses the control or the key.
#pragma once

#include <emscripten/val.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/accessibility_tracker.h"
#include "ui/geometry.h"

namespace ui {
class Control;
class Screen;
class ScreenRegistry;
class WindowInput;
}  // namespace ui

namespace ui::web {

// A screen's window as the page shows it.
struct ShownWindow {
    Screen* screen;
    WindowInput* input;
    RectF place;  // the screen's window in the canvas, in CSS pixels
};

class WebAccessibility {
  public:
    // controls holds the windows' elements; live is the page's live region.
    WebAccessibility(ScreenRegistry& registry, emscripten::val controls, emscripten::val live);
    ~WebAccessibility();
    WebAccessibility(const WebAccessibility&) = delete;
    WebAccessibility& operator=(const WebAccessibility&) = delete;

    void screenLoaded(Screen& screen);
    void screenUnloaded(Screen& screen);
    // Handlers ran, or the windows moved: the page tells what changed.
    // shown is the front screen, then the dialogs over it.
    void update(const std::vector<ShownWindow>& shown);
    // A click on an element: from assistive technology (detail 0) it
    // presses the control, or the pad's key or button.
    void press(emscripten::val event, const std::vector<ShownWindow>& shown);

  private:
    struct Window {
        std::unique_ptr<AccessibilityTracker> tracker;
        emscripten::val group = emscripten::val::null();
        std::map<const Control*, emscripten::val> elements;
        std::map<const Control*, RectF> placed;
        emscripten::val padButton = emscripten::val::null();
        std::vector<std::string> padCodes;
        std::vector<emscripten::val> padKeys;
    };

    void build(Window& window, const ShownWindow& shown, bool dialog);
    void dismantle(Window& window);
    void report(Window& window, const ShownWindow& shown, const AccessibilityEvent& event, bool front);
    emscripten::val addElement(Window& window, const ShownWindow& shown, Control& control);
    void reorder(Window& window);
    void place(Window& window, const ShownWindow& shown);
    void followPad(Window& window, const ShownWindow& shown);
    void focus(Window& window, const Control* control);
    void speak(const std::vector<std::string>& said);

    ScreenRegistry& registry_;
    emscripten::val document_;
    emscripten::val controls_;
    emscripten::val live_;
    std::map<const Screen*, Window> windows_;
    const Screen* front_ = nullptr;
};

}  // namespace ui::web
