// A screen as assistive technology meets it, through Qt's accessibility
// interfaces (AT-SPI on Linux): the window is a window, or a dialog of the
// screen it stands over, and is disabled while its screen is; each control
// the model describes (ui/accessibility.h) is an accessible object of its own
// with its role, name, text, states and, for a button, a press. After every
// round of handlers the window tells what the model's tracker says changed
// (ui/accessibility_tracker.h), each change as its QAccessible event.
#pragma once

#include <QAccessible>
#include <map>
#include <string>
#include <vector>

#include "ui/accessibility_tracker.h"

namespace ui {
class Control;
}

namespace ui::qt {

class ScreenWindow;

class ScreenAccessibility {
  public:
    explicit ScreenAccessibility(ScreenWindow& window);
    ~ScreenAccessibility();
    ScreenAccessibility(const ScreenAccessibility&) = delete;
    ScreenAccessibility& operator=(const ScreenAccessibility&) = delete;

    // The controls assistive technology finds now, in reading order.
    std::vector<Control*> children() const;
    // The accessible object of a control of this screen, made on first use.
    QAccessibleInterface* interfaceOf(Control& control);
    Control* controlOf(const QAccessibleInterface* iface) const;

    // Reports what changed since the last call; nothing while no assistive
    // technology listens.
    void follow();
    AccessibilityTracker& tracker() { return tracker_; }
    // The window took the keyboard: the control with the focus has it.
    void windowFocused();

  private:
    void reportFocus();
    void report(const AccessibilityEvent& event);
    // Speaks a text through a notification that shows for a moment.
    void say(Spoken kind, const std::string& text);

    ScreenWindow& window_;
    AccessibilityTracker tracker_;
    std::map<const Control*, QAccessible::Id> ids_;
    std::map<Spoken, QAccessible::Id> announcers_;
    // Said before the window was active: it follows the window's own news.
    std::vector<std::pair<Spoken, std::string>> waiting_;
};

// Lets Qt find the accessible object of every screen window.
void installScreenAccessibility();

}  // namespace ui::qt
