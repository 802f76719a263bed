// Where the texts of a screen stand, in pixels at 100 %: the font that sets
// each text, where a label's caption breaks onto lines and where each line
// stands, where a text box's text and caret stand, and where their ink
// falls. Every binding draws the lines where this puts them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/font_metrics.h"
#include "ui/geometry.h"
#include "ui/values.h"

namespace ui {

class Control;

// One of the program's font files at a size in pixels.
struct SizedFont {
    const FontFileMetrics* file;
    int pixels;
};

// Layout sizes are points at 96 dots per inch, set in whole pixels, so that
// a desktop's DPI setting cannot overflow a fixed layout.
int pixelSize(double points);
// The font that stands for a layout's face, size and style: one of the free
// fonts of close metrics compiled into the program.
SizedFont fontFor(const Font& font);
// The name of a font file the program carries ("AritmeticaSans-Bold").
const char* fontFileName(const Font& font);

double ascent(const SizedFont& font);
double descent(const SizedFont& font);
double lineHeight(const SizedFont& font);
// The advance of a line of text, as a FreeType renderer sets it unhinted
// (the fonts carry no kerning a renderer applies to a plain line).
double textWidth(const SizedFont& font, std::string_view text);
// Where each character of a line stands from the start of its baseline.
std::vector<double> penPositions(const SizedFont& font, std::string_view text);
// Where the ink of a line falls, from the start of its baseline: the union of
// its glyphs' boxes, each on whole pixels.
RectF inkRect(const SizedFont& font, std::string_view text);
// The width of a halo stroked around a text of this size.
double haloWidth(const SizedFont& font);

// The rectangle of a control in pixels.
RectF controlRect(const Control& control);

// A line of a caption and where its baseline starts.
struct PlacedLine {
    std::string text;
    double x = 0;
    double baseline = 0;
    double width = 0;
};
// Every line of a caption as a label sets it, in a font: broken at blanks to
// the label's width, aligned, moved inside the label where a glyph's ink
// would cross its edge and there is room. Lines past the label's bottom are
// still placed (the layout checks look for them).
std::vector<PlacedLine> labelLines(const Control& label, const std::string& caption, const Font& font);
// The lines a label shows: those that start above its bottom.
std::vector<PlacedLine> shownLines(const Control& label);
// The hover frame of a label with a border: its rectangle, widened to leave
// a little air around the letters wherever they come close to its edge.
RectF labelFrame(const Control& label);

// Where a text box sets a text: the start of its one line and its height.
struct BoxLine {
    double x = 0;
    double top = 0;
    double height = 0;
    double baseline = 0;
};
BoxLine boxLine(const Control& box, const std::string& text, const Font& font);
// Where the caret of a text box stands, or an empty rectangle when the box
// shows none (hidden, locked, disabled or without the focus).
RectF caretBar(const Control& box);

// Where the ink of a text would stand if the control showed it in this font:
// one rectangle a line, before any clipping to the control.
std::vector<RectF> textInk(const Control& control, const std::string& text, const Font& font);
// The advance of a line of text in a font.
double textAdvance(std::string_view text, const Font& font);

}  // namespace ui
