/*
 * Decides what a screen reader finds on a screen and what it says for it. accessibleRole sorts
 * each control by its kind and whether it has a click handler. accessibleName picks the first
 * non-blank of caption, tooltip and accessibleName, in an order that depends on that role.
 * isAccessible adds visibility and, for pictures, whether a picture above hides them. readingRows
 * groups the accessible controls into rows by their vertical middles and orders each row from the
 * left; readingOrder, readingBand and heading all build on those rows. Screen descriptions live in
 * one static map keyed by screen address.
 */
#include "ui/accessibility.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "ui/control.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"

namespace ui {

namespace {

// A caption of dashes or underscores is a line drawn in text, not something
// to read; a lone one is the minus sign of a subtraction.
bool isDrawnLine(const std::string& caption) {
    // Checked on the spoken text, so blanks around the dashes do not matter: "--" and " __ " are
    // lines, while "-" and an empty caption are not, since the size must exceed 1.
    std::string text = spokenText(caption);
    return text.size() > 1 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == '-' || c == '_'; });
}

// A sign standing alone, read as a child says it: the boards write some
// with letters, and a screen reader set to skip punctuation would say
// nothing for the others.
std::string spokenSign(const std::string& text) {
    // Only a caption that is exactly one sign is replaced, so "3 - 2" or "x2" passes through
    // unchanged, and x or X is read as times only when it stands alone.
    if (text == "_" || text == "-") return "meno";
    if (text == "x" || text == "X") return "per";
    if (text == "+") return "più";
    if (text == "=") return "uguale";
    if (text == "<") return "minore";
    if (text == ">") return "maggiore";
    return text;
}

// A picture that lies wholly under a picture stacked above it cannot be
// seen: the faces of a screen may all be shown at once, one on the others.
bool coveredByAPicture(const Control& control) {
    // The screen's control list serves as the stacking order: every control after this one counts
    // as lying above it.
    const std::vector<Control*>& stack = control.screen().controls();
    auto above = std::find(stack.begin(), stack.end(), &control);
    // A control missing from its screen's list is treated as uncovered.
    if (above == stack.end()) return false;
    return std::any_of(std::next(above), stack.end(), [&control](const Control* c) {
        // Only a visible image with a picture set can cover, and only when its rectangle holds
        // this control's whole rectangle, edges included: a control at left 100, width 200 is
        // covered by an image at left 100, width 200 but not by one at left 120.
        return c->visible && c->kind() == Kind::Image && !c->picture.empty() && c->left <= control.left &&
               c->top <= control.top && c->left + c->width >= control.left + control.width &&
               c->top + c->height >= control.top + control.height;
    });
}

// Each candidate is passed through spokenText before the test, so a caption of only blanks counts
// as empty and the next source is tried; with two arguments and both blank the result is the empty
// string.
std::string firstOf(const std::string& a, const std::string& b, const std::string& c = {}) {
    for (const std::string* s : {&a, &b, &c}) {
        std::string spoken = spokenText(*s);
        if (!spoken.empty()) return spoken;
    }
    return {};
}

}  // namespace

// Collapses each run of blanks into one space and drops blanks at both ends: "  3\r\n+ 4  "
// becomes "3 + 4". blank is set only once something has been kept, so leading blanks add nothing,
// and a trailing run is never followed by a character that would add its space.
std::string spokenText(const std::string& caption) {
    std::string spoken;
    bool blank = false;
    for (char c : caption) {
        bool isBlank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        if (isBlank) {
            blank = !spoken.empty();
            continue;
        }
        if (blank) spoken += ' ';
        blank = false;
        spoken += c;
    }
    return spoken;
}

// A click handler comes before appearance: a clickable label is a button even when its caption is
// a drawn line.
Role accessibleRole(const Control& control) {
    switch (control.kind()) {
        case Kind::Label:
            if (control.onClick) return Role::Button;
            return isDrawnLine(control.caption) ? Role::None : Role::Text;
        case Kind::Image:
            if (control.onClick) return Role::Button;
            // An image without a handler is left out unless it has an accessibleName, even if it
            // has a tooltip.
            return control.accessibleName.empty() ? Role::None : Role::Picture;
        case Kind::TextBox:
            return Role::EditableText;
        case Kind::Shape:
        case Kind::Line:
            return control.accessibleName.empty() ? Role::None : Role::Picture;
    }
    return Role::None;
}

std::string accessibleName(const Control& control) {
    // The order of sources depends on the role: a button prefers its tooltip to its
    // accessibleName, a text the reverse, and editable text and pictures never use the caption,
    // which for a box is its content.
    switch (accessibleRole(control)) {
        case Role::Button:
            // spokenSign is applied only to buttons and texts, so a lone "+" caption is read as
            // its word; an empty result passes through it unchanged.
            return spokenSign(firstOf(control.caption, control.toolTip, control.accessibleName));
        case Role::Text:
            return spokenSign(firstOf(control.caption, control.accessibleName, control.toolTip));
        case Role::EditableText:
        case Role::Picture:
            return firstOf(control.accessibleName, control.toolTip);
        case Role::None:
            break;
    }
    return {};
}

bool isAccessible(const Control& control) {
    if (!control.visible) return false;
    switch (accessibleRole(control)) {
        case Role::None:
            return false;
        // A visible box is found even with no name at all.
        case Role::EditableText:
            return true;
        case Role::Picture:
            // Only pictures pay for the cover test, which walks the screen's control list.
            return !accessibleName(control).empty() && !coveredByAPicture(control);
        default:
            return !accessibleName(control).empty();
    }
}

std::optional<ClickPoint> pointToClick(const Screen& screen, const Control& control) {
    // Tries the centre, then a 7 by 7 grid of inner points at eighths of the width and height,
    // column by column. For left 0, width 800, x runs 100, 200 … 700; the edges themselves are
    // never tried. The first point where controlAt reports this control wins.
    ClickPoint centre{control.left + control.width / 2, control.top + control.height / 2};
    if (screen.controlAt(centre.x, centre.y) == &control) return centre;
    constexpr int kSteps = 8;
    for (int i = 1; i < kSteps; ++i) {
        for (int j = 1; j < kSteps; ++j) {
            ClickPoint p{control.left + control.width * i / kSteps,
                         control.top + control.height * j / kSteps};
            if (screen.controlAt(p.x, p.y) == &control) return p;
        }
    }
    return std::nullopt;
}

std::vector<std::vector<Control*>> readingRows(const Screen& screen) {
    std::vector<Control*> found;
    // Only accessible controls enter the rows, in the screen's control order, which both stable
    // sorts keep among ties.
    for (Control* c : screen.controls()) {
        if (isAccessible(*c)) found.push_back(c);
    }
    auto middle = [](const Control* c) { return c->top + c->height / 2; };
    // Middles use integer division: top 100, height 51 gives 125.
    std::stable_sort(found.begin(), found.end(),
                     [&middle](const Control* a, const Control* b) { return middle(a) < middle(b); });
    // Rows from the top: a control joins the row of the first control of it
    // when either one's middle lies within the other's height.
    std::vector<std::vector<Control*>> rows;
    for (Control* c : found) {
        auto within = [](int y, const Control* r) { return y >= r->top && y <= r->top + r->height; };
        // Each control is compared only with the first control of the last row, so a chain of
        // slightly lower controls cannot drag a row downward. Both directions are tried because
        // the sort puts a raised sign first. A sign at 900–1100 (middle 1000) leads, and a number
        // at 1000–1300 (middle 1150) is outside the sign, but the sign's middle lies within the
        // number, so they share a row.
        const Control* first = rows.empty() ? nullptr : rows.back().front();
        if (!first || (!within(middle(c), first) && !within(middle(first), c))) rows.emplace_back();
        rows.back().push_back(c);
    }
    for (std::vector<Control*>& row : rows) {
        // Within a row only left edges count; equal lefts keep their order by middle.
        std::stable_sort(row.begin(), row.end(),
                         [](const Control* a, const Control* b) { return a->left < b->left; });
    }
    return rows;
}

std::vector<Control*> readingOrder(const Screen& screen) {
    std::vector<Control*> ordered;
    for (const std::vector<Control*>& row : readingRows(screen))
        ordered.insert(ordered.end(), row.begin(), row.end());
    return ordered;
}

ReadingBand readingBand(const Control& control) {
    // A text's band becomes the union of the tops and bottoms of all texts in its row. A control
    // that is not text, or is in no row because it is not accessible, keeps its own rectangle.
    ReadingBand band{control.top, control.top + control.height};
    if (accessibleRole(control) != Role::Text) return band;
    for (const std::vector<Control*>& row : readingRows(control.screen())) {
        if (std::find(row.begin(), row.end(), &control) == row.end()) continue;
        for (const Control* c : row) {
            if (accessibleRole(*c) != Role::Text) continue;
            band.top = std::min(band.top, c->top);
            band.bottom = std::max(band.bottom, c->top + c->height);
        }
    }
    return band;
}

namespace {
std::map<const Screen*, std::string>& descriptions() {
    // Built on first use; describe overwrites an earlier description, and a screen never described
    // reads as an empty string.
    static std::map<const Screen*, std::string> all;
    return all;
}
}  // namespace

void describe(const Screen& screen, std::string description) {
    descriptions()[&screen] = std::move(description);
}

std::string accessibleDescription(const Screen& screen) {
    auto it = descriptions().find(&screen);
    return it == descriptions().end() ? std::string() : it->second;
}

bool isDialog(const Screen& screen) {
    // Any other loaded screen of the same registry being disabled makes this one a dialog; this
    // screen's own enabled state plays no part.
    const std::vector<Screen*>& loaded = screen.registry().loadedScreens();
    return std::any_of(loaded.begin(), loaded.end(),
                       [&screen](const Screen* s) { return s != &screen && !s->enabled; });
}

std::string heading(const Screen& screen, bool dialog) {
    std::string spoken;
    // Outside a dialog the first text's name is returned at once; in a dialog all text names are
    // joined by single spaces. A screen with no text gives an empty string.
    for (const Control* c : readingOrder(screen)) {
        if (accessibleRole(*c) != Role::Text) continue;
        if (!dialog) return accessibleName(*c);
        if (!spoken.empty()) spoken += ' ';
        spoken += accessibleName(*c);
    }
    return spoken;
}

}  // namespace ui
