// What each control is to someone who cannot see the screen: a role and an
// Italian name, as a screen reader speaks them. The same rules hold on every
// screen: a clickable label or picture is a button named by its caption or
// tooltip, a label's text is text, a text box is editable text, and a
// picture, shape or line is shown only where a layout gave it a name of its
// own (the faces, the beads and rods of the abacus). What lies there only to
// be looked at, or only to catch the mouse, is left out.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {

class Control;
class Screen;

enum class Role {
    None,          // left out: decoration, empty areas
    Button,        // a clickable label or picture
    Text,          // a label: an instruction, a problem, a score
    EditableText,  // a text box
    Picture,       // a face, a bead, a rod
};

Role accessibleRole(const Control& control);
// The name a screen reader speaks for the control; a label's caption, a
// text box's text is its content, not its name.
std::string accessibleName(const Control& control);
// Whether a screen reader finds the control now: it is visible, has a role
// and has something to say (an empty label has nothing, until a problem or
// a score fills it), and a picture is not hidden under another picture.
bool isAccessible(const Control& control);
// A caption as it is spoken: the runs of blanks that place its line breaks
// read as one, and no blank at either end.
std::string spokenText(const std::string& caption);

struct ClickPoint {
    int x = 0, y = 0;  // twips
};
// Where a click reaches the control when a screen reader presses it: its
// centre, unless something lies over it there; nowhere when it is covered
// all over.
std::optional<ClickPoint> pointToClick(const Screen& screen, const Control& control);

// The controls a screen reader finds, in the order a child reads the screen:
// row by row from the top, each row from the left. A control belongs to the
// row of the first control of it when the middle of either lies within the
// height of the other, so a sign set a little higher than its numbers is
// read with them, as it is written.
std::vector<Control*> readingOrder(const Screen& screen);
std::vector<std::vector<Control*>> readingRows(const Screen& screen);
// Where a text of a row stands for a screen reader that reviews the screen
// line by line: the height of all the texts of its row, so that a sign set
// higher than its numbers is on their line. Other controls keep their own.
struct ReadingBand {
    int top = 0, bottom = 0;  // twips
};
ReadingBand readingBand(const Control& control);

// What a screen says without being asked, and in this order within one
// round of handlers: the heading of a screen just shown, a new problem, the
// verdict of an answer, the score. A second text of one kind in the same
// round takes the place of the first.
enum class Spoken { Heading, Problem, Verdict, Score };
void announce(const Screen& screen, Spoken kind, std::string text);

// What a screen reader reads as the description of a screen's window, when
// asked for more than its name (the keys, on the information box).
void describe(const Screen& screen, std::string description);
std::string accessibleDescription(const Screen& screen);

// A dialog stands over a screen that waits, disabled, behind it.
bool isDialog(const Screen& screen);

// The screen's heading as it is spoken when the screen appears: its first
// text in reading order; a dialog says all of its texts.
std::string heading(const Screen& screen, bool dialog);

}  // namespace ui
