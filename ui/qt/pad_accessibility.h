// The key pad as buttons assistive technology finds and presses: the button
// that shows and hides it ("tastierino", expanded while the pad shows), and
// its keys, named "0" … "9", "A" … "Z" and "cancella", whose press is the pad
// key's press and release. They follow the screen's own controls among the
// window's accessible children.
#pragma once

#include <QAccessible>
#include <map>
#include <string>
#include <vector>

namespace ui::qt {

class ScreenWindow;

class PadAccessibility {
  public:
    explicit PadAccessibility(ScreenWindow& window);
    ~PadAccessibility();
    PadAccessibility(const PadAccessibility&) = delete;
    PadAccessibility& operator=(const PadAccessibility&) = delete;

    // The pad's button and the keys it shows now, in its order.
    std::vector<QAccessibleInterface*> children();
    // The place of a key among them, -1 for anything else.
    int indexOf(const QAccessibleInterface* iface);
    // The key at a point of the desktop, or nullptr.
    QAccessibleInterface* childAt(QPoint global);
    // Tells assistive technology when the keys shown change.
    void follow();

  private:
    QAccessibleInterface* interfaceOf(const std::string& code);

    ScreenWindow& window_;
    std::map<std::string, QAccessible::Id> ids_;  // by the key's code
    std::vector<std::string> seen_;
    bool seenShown_ = false;
};

}  // namespace ui::qt
