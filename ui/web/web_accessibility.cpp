/*
 * Mirrors the shown screens into page elements that assistive technology reads and presses. update
 * drives the mirror. For each shown window it builds a group the first time, turns the tracker's
 * events into element changes, repositions the elements, syncs the key pad for the first window
 * and moves page focus when that window is new or the front changed. Windows no longer shown are
 * drained and torn down. press works the other way: it maps a tagged element back to a control or
 * pad key and replays the press on that window's input. A screen gets elements only after
 * screenLoaded has given it a tracker.
 */
#include "ui/web/web_accessibility.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "ui/accessibility.h"
#include "ui/control.h"
#include "ui/key_pad.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/web/web_painter.h"
#include "ui/window_input.h"

namespace ui::web {

using emscripten::val;

namespace {

void setAttribute(val element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

void removeAttribute(val element, const char* name) {
    element.call<void>("removeAttribute", std::string(name));
}

// The rectangle's values become the element's left, top, width and height in CSS pixels.
void placeElement(val element, const RectF& r) {
    val style = element["style"];
    style.set("left", cssPixels(r.x));
    style.set("top", cssPixels(r.y));
    style.set("width", cssPixels(r.width));
    style.set("height", cssPixels(r.height));
}

// Only buttons, editable text and pictures get an ARIA role. Text and None give the empty string,
// which describeControl takes to mean no role.
const char* ariaRole(Role role) {
    switch (role) {
        case Role::Button:
            return "button";
        case Role::EditableText:
            return "textbox";
        case Role::Picture:
            return "img";
        case Role::Text:
        case Role::None:
            break;
    }
    return "";
}

// The element's role, name, text and states, as the control has them now.
void describeControl(val element, const Control& c) {
    Role role = accessibleRole(c);
    const char* roleName = ariaRole(role);
    // An empty role name means the element is read by its text alone, so a role and label left
    // from an earlier description are removed.
    if (*roleName) {
        setAttribute(element, "role", roleName);
        setAttribute(element, "aria-label", accessibleName(c));
    } else {
        // A text is read as the element's own text.
        removeAttribute(element, "role");
        removeAttribute(element, "aria-label");
    }
    std::string text = AccessibilityTracker::shownText(c);
    // Text is written only when it differs. Setting textContent replaces the text node, which
    // would lose a caret that CaretMoved collapsed into it.
    if (element["textContent"].as<std::string>() != text) element.set("textContent", text);
    if (c.enabled) {
        removeAttribute(element, "aria-disabled");
    } else {
        setAttribute(element, "aria-disabled", "true");
    }
    // The keyboard's highlight and the focused box take the page's focus,
    // never the Tab key: the screen moves its own focus.
    if (role == Role::Button || role == Role::EditableText) element.set("tabIndex", -1);
    // Written on every describe, so a change of lock state shows as soon as LockedChanged arrives.
    if (role == Role::EditableText) setAttribute(element, "aria-readonly", c.locked ? "true" : "false");
}

// Where the control stands in its window.
RectF placeOf(const WindowInput& input, const Control& c) {
    // The tracker places the control in twips; the window's viewport turns them into pixels of
    // that window.
    AccessibilityTracker::Place p = AccessibilityTracker::placeOf(c);
    return input.viewport().twipsToWindow(p.left, p.top, p.width, p.height);
}

}  // namespace

WebAccessibility::WebAccessibility(ScreenRegistry& registry, val controls, val live)
    : registry_(registry), document_(val::global("document")), controls_(controls), live_(live) {}

WebAccessibility::~WebAccessibility() = default;

void WebAccessibility::screenLoaded(Screen& screen) {
    // operator[] creates the entry, so loading a screen twice keeps its first tracker.
    Window& window = windows_[&screen];
    if (!window.tracker) window.tracker = std::make_unique<AccessibilityTracker>(screen);
}

void WebAccessibility::screenUnloaded(Screen& screen) {
    auto it = windows_.find(&screen);
    if (it == windows_.end()) return;
    dismantle(it->second);
    windows_.erase(it);
    // A null front_ makes the next update see the front as changed, so focus is set again.
    if (front_ == &screen) front_ = nullptr;
}

void WebAccessibility::update(const std::vector<ShownWindow>& shown) {
    // Announcements from every shown window are gathered here and spoken together once the loop
    // ends.
    std::vector<std::string> said;
    const Screen* front = registry_.front();
    bool frontChanged = front != front_;
    front_ = front;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ShownWindow& s = shown[i];
        auto it = windows_.find(s.screen);
        if (it == windows_.end()) continue;
        Window& window = it->second;
        bool isFront = s.screen == front;
        // A window without a group is new to the page this round. build makes its elements from
        // the tracker's current children, so the events drained below are not reported; only
        // announcements are kept.
        bool fresh = window.group.isNull();
        // shown lists the front screen first, so any later entry is a dialog over it. With [main,
        // dialog], main becomes a group and the dialog becomes a modal dialog.
        if (fresh) build(window, s, i > 0);
        for (const AccessibilityEvent& event : window.tracker->follow()) {
            if (event.kind == AccessibilityEvent::Kind::Announced) {
                said.push_back(event.after);
            } else if (!fresh) {
                report(window, s, event, isFront);
            }
        }
        place(window, s);
        // Only the first window gets the pad's elements, as only it is painted with a pad.
        if (i == 0) followPad(window, s);
        // Focus is placed here only for a new group or a new front; otherwise FocusMoved events
        // move it in report.
        if (isFront && (fresh || frontChanged)) focus(window, window.tracker->focus());
    }
    // The screens no window shows keep following, quietly, and have no elements.
    for (auto& [hidden, window] : windows_) {
        // A window missing from shown still drains its tracker, so stale events are not replayed
        // when it returns. dismantle does nothing if the window has no group.
        const Screen* screen = hidden;
        bool isShown =
            std::any_of(shown.begin(), shown.end(), [&](const ShownWindow& s) { return s.screen == screen; });
        if (isShown) continue;
        window.tracker->follow();
        dismantle(window);
    }
    speak(said);
}

void WebAccessibility::build(Window& window, const ShownWindow& shown, bool dialog) {
    window.group = document_.call<val>("createElement", std::string("div"));
    window.group.set("className", std::string("finestra"));
    setAttribute(window.group, "role", dialog ? "dialog" : "group");
    if (dialog) setAttribute(window.group, "aria-modal", "true");
    const Screen& screen = *shown.screen;
    // The caption names the window; an empty caption falls back to the form name.
    setAttribute(window.group, "aria-label", screen.caption.empty() ? screen.formName() : screen.caption);
    // A disabled screen's group is inert: nothing in it takes input or is found.
    window.group.set("inert", !screen.enabled);
    controls_.call<void>("appendChild", window.group);
    // The tracker's children come in reading order, so appending them in turn gives the first
    // order.
    for (Control* c : window.tracker->children()) {
        val element = addElement(window, shown, *c);
        window.group.call<void>("appendChild", element);
    }
}

void WebAccessibility::dismantle(Window& window) {
    // Dismantling twice is harmless, since a null group means there is nothing to remove.
    if (window.group.isNull()) return;
    window.group.call<void>("remove");
    window.group = val::null();
    // Clearing placed makes every element be placed again after a rebuild. Clearing padCodes makes
    // followPad recreate the keys.
    window.elements.clear();
    window.placed.clear();
    window.padButton = val::null();
    window.padCodes.clear();
    window.padKeys.clear();
}

val WebAccessibility::addElement(Window& window, const ShownWindow& shown, Control& control) {
    val element = document_.call<val>("createElement", std::string("div"));
    // press finds the window by this form name and the control by this name; they are the only
    // link back from an element.
    element["dataset"].set("screen", shown.screen->formName());
    element["dataset"].set("control", control.name());
    describeControl(element, control);
    // A new element replaces any stored for the same control. Erasing its placed entry makes the
    // next place() position it.
    window.elements.insert_or_assign(&control, element);
    window.placed.erase(&control);
    return element;
}

void WebAccessibility::reorder(Window& window) {
    // A screen reader reads the controls in the screen's order, then the pad.
    val previous = val::null();
    // previous is the element that should come just before the current one. An element already
    // there is left alone; otherwise it is moved after previous, or to the front. With children A,
    // B, C, a group holding A, C and B new, A stays, B goes before C, and C then already follows
    // B. Controls with no element are skipped. The pad's elements stay after the controls.
    for (Control* c : window.tracker->children()) {
        auto it = window.elements.find(c);
        if (it == window.elements.end()) continue;
        val element = it->second;
        if (!element["previousElementSibling"].strictlyEquals(previous) ||
            !element["parentNode"].strictlyEquals(window.group)) {
            window.group.call<void>(
                "insertBefore", element,
                previous.isNull() ? window.group["firstElementChild"] : previous["nextElementSibling"]);
        }
        previous = element;
    }
}

void WebAccessibility::report(Window& window, const ShownWindow& shown, const AccessibilityEvent& event,
                              bool front) {
    using K = AccessibilityEvent::Kind;
    const Screen& screen = *shown.screen;
    // Window-level events carry no control, so found is end() for them.
    auto found = event.control ? window.elements.find(event.control) : window.elements.end();
    switch (event.kind) {
        case K::WindowRenamed:
            setAttribute(window.group, "aria-label",
                         screen.caption.empty() ? screen.formName() : screen.caption);
            break;
        case K::WindowEnabledChanged:
            // Behind a dialog nothing of the screen takes input, nor is found.
            window.group.set("inert", !screen.enabled);
            break;
        case K::Appeared:
            // An element created here has no parent yet; reorder puts it in the group.
            if (found == window.elements.end()) addElement(window, shown, *event.control);
            reorder(window);
            break;
        case K::Went:
            if (found != window.elements.end()) {
                found->second.call<void>("remove");
                // The placed entry goes too, so a control that appears again is positioned afresh.
                window.placed.erase(found->first);
                window.elements.erase(found);
            }
            break;
        case K::Renamed:
        case K::TextChanged:
        case K::EnabledChanged:
        case K::LockedChanged:
            if (found != window.elements.end()) describeControl(found->second, *event.control);
            break;
        case K::CaretMoved:
            // The page's caret, for a screen reader that follows it: in the
            // focused box's text, where the screen's caret is.
            if (found != window.elements.end() && found->second.strictlyEquals(document_["activeElement"])) {
                // The box's text node; it is null when the text is empty, and then nothing is
                // selected.
                val text = found->second["firstChild"];
                val selection = document_.call<val>("getSelection");
                if (!text.isNull() && !selection.isNull()) {
                    // Clamped to the node's length, because collapse throws for an offset past the
                    // end of the text.
                    int length = text["length"].as<int>();
                    selection.call<void>("collapse", text, std::clamp(event.caret, 0, length));
                }
            }
            break;
        case K::FocusMoved:
            // Only the front window moves the page's focus.
            if (front) focus(window, event.control);
            break;
        case K::Announced:
            break;
    }
}

void WebAccessibility::place(Window& window, const ShownWindow& shown) {
    // The group is placed every round. Each element is placed only when its rectangle differs from
    // the one cached in placed.
    placeElement(window.group, shown.place);
    for (auto& [control, element] : window.elements) {
        RectF r = placeOf(*shown.input, *control);
        auto it = window.placed.find(control);
        if (it != window.placed.end() && it->second == r) continue;
        window.placed.insert_or_assign(control, r);
        placeElement(element, r);
    }
}

void WebAccessibility::followPad(Window& window, const ShownWindow& shown) {
    const KeyPad& pad = shown.input->pad();
    // The button is created when the pad becomes available and removed when it stops being so.
    if (pad.available() && window.padButton.isNull()) {
        window.padButton = document_.call<val>("createElement", std::string("div"));
        setAttribute(window.padButton, "role", "button");
        setAttribute(window.padButton, "aria-label", std::string(KeyPad::kButtonName));
        window.padButton["dataset"].set("screen", shown.screen->formName());
        window.padButton["dataset"].set("pad", std::string("button"));
        // After the screen's controls, before the keys.
        window.group.call<void>("appendChild", window.padButton);
    } else if (!pad.available() && !window.padButton.isNull()) {
        window.padButton.call<void>("remove");
        window.padButton = val::null();
    }
    if (!window.padButton.isNull()) {
        setAttribute(window.padButton, "aria-expanded", pad.shown() ? "true" : "false");
        // The button is placed only when the pad gives it a rectangle.
        if (std::optional<RectF> button = pad.button()) placeElement(window.padButton, *button);
    }
    std::vector<PadKey> keys = pad.layout();
    std::vector<std::string> codes;
    for (const PadKey& key : keys) codes.emplace_back(key.code);
    // The keys are rebuilt only when their codes change: from [1, 2, 3] to [1, 2, 3, 4], all three
    // are removed and four made. With the same codes, the elements are kept and only moved.
    if (codes != window.padCodes) {
        for (val& element : window.padKeys) element.call<void>("remove");
        window.padKeys.clear();
        for (const PadKey& key : keys) {
            val element = document_.call<val>("createElement", std::string("div"));
            setAttribute(element, "role", "button");
            setAttribute(element, "aria-label", std::string(key.name));
            element["dataset"].set("screen", shown.screen->formName());
            element["dataset"].set("padKey", std::string(key.code));
            window.group.call<void>("appendChild", element);
            window.padKeys.push_back(element);
        }
        window.padCodes = std::move(codes);
    }
    // padKeys and keys have the same length here, since padCodes was built from this same layout.
    for (std::size_t i = 0; i < keys.size(); ++i) placeElement(window.padKeys[i], keys[i].place);
}

void WebAccessibility::focus(Window& window, const Control* control) {
    if (!control) return;
    auto it = window.elements.find(control);
    // Skips a control with no element, and one whose element already has the page's focus.
    if (it == window.elements.end() || it->second.strictlyEquals(document_["activeElement"])) return;
    val options = val::object();
    // preventScroll keeps the page from scrolling to bring the element into view.
    options.set("preventScroll", true);
    it->second.call<void>("focus", options);
}

void WebAccessibility::speak(const std::vector<std::string>& said) {
    if (said.empty()) return;
    // Last round's lines were spoken: only this round's are new.
    live_.call<void>("replaceChildren");
    for (const std::string& text : said) {
        val line = document_.call<val>("createElement", std::string("div"));
        line.set("textContent", text);
        live_.call<void>("appendChild", line);
    }
}

void WebAccessibility::press(val event, const std::vector<ShownWindow>& shown) {
    // A click with no pointer behind it (detail 0): a screen reader or the
    // keyboard pressed the element. A pointer's press reached the canvas's
    // input already.
    if (event["detail"].as<int>() != 0) return;
    val data = event["target"]["dataset"];
    // Elements without a screen tag, such as a group, are ignored.
    if (data["screen"].isUndefined()) return;
    std::string screenName = data["screen"].as<std::string>();
    // The first shown window whose form name matches.
    auto s = std::find_if(shown.begin(), shown.end(),
                          [&](const ShownWindow& w) { return w.screen->formName() == screenName; });
    if (s == shown.end()) return;
    WindowInput& input = *s->input;
    if (!data["padKey"].isUndefined()) {
        // A key of the pad, down and up: the focus stays in its box.
        std::string code = data["padKey"].as<std::string>();
        // The code is looked up in the pad's current layout; a key no longer there does nothing.
        for (const PadKey& key : input.pad().layout()) {
            if (key.code != code) continue;
            input.padKeyDown(key);
            input.padKeyUp();
            return;
        }
        return;
    }
    if (!data["pad"].isUndefined()) {
        // The pad's button toggles the pad only while the pad is available.
        if (input.pad().available()) input.pad().toggle();
        return;
    }
    if (data["control"].isUndefined()) return;
    Control* c = s->screen->control(data["control"].as<std::string>());
    if (!c) return;
    // A control with no point to click takes no press.
    std::optional<ClickPoint> point = pointToClick(*s->screen, *c);
    if (!point) return;
    // The click point in twips becomes window pixels through a zero-size rectangle. A left button
    // goes down and up there with no modifiers.
    RectF r = input.viewport().twipsToWindow(point->x, point->y, 0, 0);
    input.pointerDown({r.x, r.y}, kLeftButton, 0);
    input.pointerUp({r.x, r.y}, kLeftButton, 0);
}

}  // namespace ui::web
