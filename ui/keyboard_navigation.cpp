/*
 * Tracks, for each loaded screen, whether the keyboard is among its answer boxes or among its
 * clickable controls and which control is highlighted, and decides which key presses the window
 * keeps from the screen. handlesKeyDown updates two shared statics: the per-screen Place map and
 * the set of keys the window took. handlesKeyUp consumes that set, so a release follows its press
 * even when the press changed screens. screenLoaded must run on each load to reset the screen's
 * Place. highlighted and highlightLook read the Place back and drop a highlight that is no longer
 * clickable; activation replays a left click at the control's click point.
 */
#include "ui/keyboard_navigation.h"

#include "ui/text_layout.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "ui/accessibility.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"

namespace ui {

// Names the keys handled in handlesKeyDown below, so a change to those keys needs a change here
// too.
const char* const kKeyboardHelp =
    "Tasti: F6 passa dalle caselle ai pulsanti e ritorna; Tab, Maiuscolo+Tab e le frecce scelgono il "
    "pulsante; Invio o Spazio lo premono; F11 schermo intero.";

namespace {

// Where the keyboard is on each loaded screen: among the boxes (no
// highlight) or among the clickable controls.
struct Place {
    // False while the keyboard belongs to the boxes; then highlight is also null.
    bool onControls = false;
    // Null, or a control that may since have stopped being clickable; highlighted() filters it out
    // when read.
    Control* highlight = nullptr;
};

// Keyed by screen address; entries are created by operator[] and never erased here.
std::map<const Screen*, Place>& places() {
    static std::map<const Screen*, Place> all;
    return all;
}

// Keys whose press was the window's own: their release is too, on whatever
// screen it arrives after the press changed screens.
std::set<int>& ownKeysDown() {
    static std::set<int> down;
    return down;
}

bool hasBoxForFocus(const Screen& screen) {
    return !screen.tabOrder().empty();
}

std::vector<Control*> clickables(const Screen& screen) {
    std::vector<Control*> found;
    for (Control* c : readingOrder(screen)) {
        if (isClickable(*c)) found.push_back(c);
    }
    return found;
}

// Steps through the clickables with wrap-around; with [A, B, C], forward from C gives A and
// backwards from A gives C. A highlight missing from the list, null included, restarts at A
// forward or C backwards, and an empty list clears it.
void moveHighlight(Screen& screen, Place& place, bool backwards) {
    std::vector<Control*> order = clickables(screen);
    if (order.empty()) {
        place.highlight = nullptr;
        return;
    }
    auto at = std::find(order.begin(), order.end(), place.highlight);
    if (at == order.end()) {
        place.highlight = backwards ? order.back() : order.front();
    } else if (backwards) {
        place.highlight = at == order.begin() ? order.back() : *std::prev(at);
    } else {
        place.highlight = std::next(at) == order.end() ? order.front() : *std::next(at);
    }
}

// Does nothing when the control has no click point; otherwise press and release go to the same
// point with no modifiers, as a mouse click would.
void activate(Screen& screen, const Control& control) {
    std::optional<ClickPoint> point = pointToClick(screen, control);
    if (!point) return;
    screen.registry().mouseDown(screen, point->x, point->y, kLeftButton, 0);
    screen.registry().mouseUp(screen, point->x, point->y, kLeftButton, 0);
}

}  // namespace

// pointToClick comes last, so it runs only for a live button that has a click handler and is
// accessible.
bool isClickable(const Control& control) {
    return control.isLive() && control.onClick && accessibleRole(control) == Role::Button &&
           isAccessible(control) && pointToClick(control.screen(), control).has_value();
}

Control* highlighted(const Screen& screen) {
    auto it = places().find(&screen);
    // A screen never seen, or one not loaded, has no highlight, whatever its Place holds.
    if (it == places().end() || !screen.isLoaded()) return nullptr;
    Control* c = it->second.highlight;
    return c && isClickable(*c) ? c : nullptr;
}

void screenLoaded(Screen& screen) {
    Place& place = places()[&screen];
    // Clears what an earlier load of the same screen object left behind.
    place = {};
    if (isDialog(screen) && !hasBoxForFocus(screen)) {
        place.onControls = true;
        moveHighlight(screen, place, false);
    }
}

bool handlesKeyDown(Screen& screen, int keyCode, int shift) {
    Place& place = places()[&screen];
    bool backwards = (shift & kShiftKey) != 0;
    bool own = false;
    if (keyCode == key::kF6) {
        own = true;
        // F6 returns to the boxes only if some box can take focus; otherwise it keeps the keyboard
        // on the controls.
        if (place.onControls && hasBoxForFocus(screen)) {
            place = {};
            // Keeps the focus a box already has and moves it only when nothing is focused.
            if (!screen.focused()) screen.advanceFocus();
        } else {
            place.onControls = true;
            // An existing clickable highlight is kept; Shift+F6 with none starts at the last
            // control.
            if (!highlighted(screen)) moveHighlight(screen, place, backwards);
        }
    } else if (place.onControls || !hasBoxForFocus(screen)) {
        switch (keyCode) {
            case key::kTab:
            case key::kRight:
            case key::kDown:
                own = true;
                place.onControls = true;
                // Only Tab honours Shift, so Shift+Right and Shift+Down still go forward.
                moveHighlight(screen, place, keyCode == key::kTab && backwards);
                break;
            case key::kLeft:
            case key::kUp:
                own = true;
                place.onControls = true;
                moveHighlight(screen, place, true);
                break;
            case key::kEnter:
            case key::kSpace:
                // With no highlight, Enter and Space are not taken and reach the screen.
                if (Control* c = highlighted(screen)) {
                    own = true;
                    activate(screen, *c);
                }
                break;
            default:
                break;
        }
    }
    // A key pressed for the screen is the screen's until its release, even
    // where an earlier press of it was the window's and its release went
    // elsewhere.
    if (own) {
        ownKeysDown().insert(keyCode);
    } else {
        ownKeysDown().erase(keyCode);
    }
    return own;
}

bool handlesKeyUp(Screen&, int keyCode, int) {
    // F6's release is always the window's, even after a press that went to the screen.
    return ownKeysDown().erase(keyCode) > 0 || keyCode == key::kF6;
}

std::optional<HighlightLook> highlightLook(const Screen& screen) {
    const Control* c = highlighted(screen);
    if (!c) return std::nullopt;
    HighlightLook look;
    // The frame is the control's rectangle adjusted by -3 and +3 at its corners, with the look's
    // default colours and widths.
    look.frame = controlRect(*c).adjusted(-3, -3, 3, 3);
    return look;
}

}  // namespace ui
