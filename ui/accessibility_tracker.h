// What assistive technology must be told of a screen, decided once for every
// binding: after each round of handlers the tracker compares the screen with
// what it last reported and yields the changes as abstract events, which a
// binding maps to its platform (AT-SPI through Qt, ARIA in a browser). It
// also answers what assistive technology asks: the children in reading
// order, the control at a point and the control that has the screen
// reader's focus.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/accessibility.h"

namespace ui {

class Control;
class Screen;

struct AccessibilityEvent {
    enum class Kind {
        WindowRenamed,         // the screen's caption changed
        WindowEnabledChanged,  // the screen was disabled behind a dialog, or enabled again
        Appeared,              // a control is found now (shown, or given something to say)
        Went,                  // a control is no longer found
        Renamed,               // its name changed
        TextChanged,           // a label's text or a box's content changed: before, after
        CaretMoved,            // the caret of the focused box moved: caret
        EnabledChanged,        // the control, or its screen, was enabled or disabled
        LockedChanged,         // a box became read-only or editable
        FocusMoved,            // the screen reader's focus is on control now (none: nullptr)
        Announced,             // a text to speak without being asked: after
    };
    Kind kind;
    Control* control = nullptr;
    std::string before{};
    std::string after{};
    int caret = 0;
    Spoken spoken = Spoken::Heading;  // of an announcement

    bool operator==(const AccessibilityEvent&) const = default;
};

class AccessibilityTracker {
  public:
    explicit AccessibilityTracker(Screen& screen);
    ~AccessibilityTracker();
    AccessibilityTracker(const AccessibilityTracker&) = delete;
    AccessibilityTracker& operator=(const AccessibilityTracker&) = delete;

    Screen& screen() const { return screen_; }

    // The controls assistive technology finds now, in reading order.
    std::vector<Control*> children() const { return readingOrder(screen_); }
    // The control assistive technology finds at a point of the screen
    // (twips): text boxes above labels and pictures, then the topmost.
    Control* childAt(int x, int y) const;
    // The screen reader's focus: the control the keyboard highlights, else
    // the focused box; nullptr when neither is found.
    Control* focus() const;
    // The text a control shows: a label's caption as spoken, a box's content.
    static std::string shownText(const Control& control);
    // Where assistive technology finds a control, in twips: its rectangle,
    // or for a line the stretch between its ends, at least a pixel across,
    // so that a rod with no width still has a place.
    struct Place {
        int left, top, width, height;
        bool contains(int x, int y) const {
            return x >= left && x < left + width && y >= top && y < top + height;
        }
    };
    static Place placeOf(const Control& control);

    // What changed since the last call. The first call only takes note of
    // the screen as it is, and, for a screen just shown, announces its
    // heading.
    std::vector<AccessibilityEvent> follow();
    // Assistive technology went away: the next follow starts afresh, and
    // says nothing of the screen it finds.
    void forget();

  private:
    friend void announce(const Screen&, Spoken, std::string);
    struct Seen {
        bool accessible = false;
        std::string name;
        std::string text;
        bool enabled = true;
        bool locked = false;
        int caret = 0;
    };
    Seen look(const Control& control) const;
    void heard(Spoken kind, std::string text);

    Screen& screen_;
    std::vector<Control*> order_;  // as the screen was built
    std::map<const Control*, Seen> seen_;
    bool following_ = false;
    bool fresh_ = true;  // the screen was just shown: its heading is due
    std::string seenCaption_;
    bool seenEnabled_ = true;
    const Control* seenFocus_ = nullptr;
    std::map<Spoken, std::string> pending_;
};

}  // namespace ui
