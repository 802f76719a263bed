/*
 * Keeps, for one screen, a snapshot of what assistive technology was last told, and turns the
 * differences into events. A static map from screen to tracker lets the free announce function
 * reach the tracker, which queues one text for each kind of announcement. The first follow takes
 * the snapshot silently, except for the heading of a fresh screen. Later calls compare every
 * tracked control, the caption, the enabled state and the focus with the snapshot. They then put
 * the focus move ahead of the text and caret events of the box it lands in. forget makes the next
 * follow start over without a heading.
 */
#include "ui/accessibility_tracker.h"

#include <algorithm>
#include <cstdlib>

#include "ui/keyboard_navigation.h"
#include "ui/screen.h"
#include "ui/viewport.h"

namespace ui {

namespace {

// The tracker that follows each screen, to hear what the screen announces.
std::map<const Screen*, AccessibilityTracker*>& trackers() {
    // One entry per screen: a second tracker for the same screen takes the first one's place.
    static std::map<const Screen*, AccessibilityTracker*> all;
    return all;
}

}  // namespace

void announce(const Screen& screen, Spoken kind, std::string text) {
    auto it = trackers().find(&screen);
    // With no tracker following the screen, the text is dropped.
    if (it != trackers().end()) it->second->heard(kind, std::move(text));
}

// order_ is a copy of the control list taken now; only these controls are compared by follow.
AccessibilityTracker::AccessibilityTracker(Screen& screen) : screen_(screen), order_(screen.controls()) {
    trackers()[&screen] = this;
}

AccessibilityTracker::~AccessibilityTracker() {
    auto it = trackers().find(&screen_);
    // Erases the entry only when it is still this tracker's, so destroying a replaced tracker
    // leaves the newer one registered.
    if (it != trackers().end() && it->second == this) trackers().erase(it);
}

// pending_ keeps one text per kind, so a later announcement of a kind replaces the earlier one,
// while an empty text leaves any earlier one in place.
void AccessibilityTracker::heard(Spoken kind, std::string text) {
    // Nobody listens yet: what is said now is not news when someone comes.
    if (following_ && !text.empty()) pending_[kind] = std::move(text);
}

std::string AccessibilityTracker::shownText(const Control& control) {
    // A box's content is its raw caption, not passed through spokenText, while a text shows its
    // spoken name; every other control shows nothing, so only texts and boxes yield TextChanged.
    if (control.kind() == Kind::TextBox) return control.caption;
    if (accessibleRole(control) == Role::Text) return accessibleName(control);
    return {};
}

Control* AccessibilityTracker::childAt(int x, int y) const {
    const std::vector<Control*>& stack = screen_.controls();
    // Two passes, boxes first and then the rest, each from the end of the list as the top of the
    // stack: a box wins a point it shares with a label drawn over it.
    for (bool boxes : {true, false}) {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            Control* c = *it;
            if ((c->kind() == Kind::TextBox) != boxes || !isAccessible(*c)) continue;
            if (placeOf(*c).contains(x, y)) return c;
        }
    }
    return nullptr;
}

AccessibilityTracker::Place AccessibilityTracker::placeOf(const Control& c) {
    // A line is placed by its end points: a rod from (500,100) to (500,900) gets left 500, top
    // 100, a width of one pixel in twips and a height of 800.
    if (c.kind() != Kind::Line) return {c.left, c.top, c.width, c.height};
    constexpr int kPixel = static_cast<int>(kTwipsPerPixel);
    return {std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(std::abs(c.x2 - c.x1), kPixel),
            std::max(std::abs(c.y2 - c.y1), kPixel)};
}

Control* AccessibilityTracker::focus() const {
    // The keyboard highlight wins over the focused box, and a focused box counts only while
    // isAccessible holds for it.
    if (!screen_.isLoaded()) return nullptr;
    if (Control* c = highlighted(screen_)) return c;
    Control* box = screen_.focused();
    return box && isAccessible(*box) ? box : nullptr;
}

AccessibilityTracker::Seen AccessibilityTracker::look(const Control& control) const {
    return {.accessible = isAccessible(control),
            .name = accessibleName(control),
            .text = shownText(control),
            .enabled = control.enabled,
            .locked = control.locked,
            .caret = control.caret()};
}

void AccessibilityTracker::forget() {
    following_ = false;
    fresh_ = false;
    pending_.clear();
}

std::vector<AccessibilityEvent> AccessibilityTracker::follow() {
    using K = AccessibilityEvent::Kind;
    std::vector<AccessibilityEvent> events;
    if (!following_) {
        // What assistive technology finds when it comes is where it starts.
        following_ = true;
        // Everything already present is recorded without events, so nothing found on arrival is
        // reported as Appeared.
        for (Control* c : order_) seen_[c] = look(*c);
        seenCaption_ = screen_.caption;
        seenEnabled_ = screen_.enabled;
        seenFocus_ = focus();
        if (fresh_) {
            fresh_ = false;
            bool dialog = isDialog(screen_);
            std::string said = heading(screen_, dialog);
            if (!said.empty()) events.push_back({.kind = K::Announced, .after = said});
        }
        return events;
    }
    if (screen_.caption != seenCaption_) {
        seenCaption_ = screen_.caption;
        events.push_back({.kind = K::WindowRenamed, .after = seenCaption_});
    }
    bool screenEnabledChanged = screen_.enabled != seenEnabled_;
    if (screenEnabledChanged) {
        seenEnabled_ = screen_.enabled;
        events.push_back({.kind = K::WindowEnabledChanged});
    }
    Control* focusNow = focus();
    bool focusMoved = focusNow != seenFocus_;
    // The box the focus lands in tells of its text and caret only after the
    // focus has moved, so a screen reader speaks the move first.
    std::vector<AccessibilityEvent> afterFocus;
    for (Control* c : order_) {
        Seen now = look(*c);
        Seen& was = seen_[c];
        // A control that appears or goes reports only that; its new name, text and states are
        // stored silently by the assignment below.
        if (now.accessible != was.accessible) {
            events.push_back({.kind = now.accessible ? K::Appeared : K::Went, .control = c});
        } else if (now.accessible) {
            if (now.name != was.name) events.push_back({.kind = K::Renamed, .control = c});
            // The text and caret events of the control that has just taken the focus wait in
            // afterFocus, which is appended after FocusMoved.
            std::vector<AccessibilityEvent>& textEvents = focusMoved && c == focusNow ? afterFocus : events;
            if (now.text != was.text) {
                textEvents.push_back(
                    {.kind = K::TextChanged, .control = c, .before = was.text, .after = now.text});
            } else if (now.caret != was.caret && c == screen_.focused()) {
                textEvents.push_back({.kind = K::CaretMoved, .control = c, .caret = now.caret});
            }
            // When the screen's enabled state changed, every accessible control reports
            // EnabledChanged too, so each one's state is read again.
            if (now.enabled != was.enabled || screenEnabledChanged)
                events.push_back({.kind = K::EnabledChanged, .control = c});
            if (now.locked != was.locked) events.push_back({.kind = K::LockedChanged, .control = c});
        }
        was = std::move(now);
    }
    // pending_ is a map keyed by Spoken, so announcements leave in the order Heading, Problem,
    // Verdict, Score, whatever order they were heard in.
    for (auto& [kind, text] : pending_) {
        events.push_back({.kind = K::Announced, .after = std::move(text), .spoken = kind});
    }
    pending_.clear();
    if (focusMoved) {
        // FocusMoved may carry nullptr when nothing holds the focus.
        seenFocus_ = focusNow;
        events.push_back({.kind = K::FocusMoved, .control = focusNow});
    }
    events.insert(events.end(), afterFocus.begin(), afterFocus.end());
    return events;
}

}  // namespace ui
