// How the texts and boxes of a screen are coloured: the grey of a disabled
// text, the halo that keeps a text legible on the board, the fill and outline
// of an answer box, the colour of the caret. Every binding paints with these.
#pragma once

#include <optional>

#include "ui/values.h"

namespace ui {

class Control;

// A colour with its opacity, 0 to 255.
struct Paint {
    Color color = kBlack;
    int alpha = 255;
    bool operator==(const Paint&) const = default;
};

// The grey of a disabled text (the first number of a counting sequence
// stands in a box that never takes input); its halo keeps it legible.
inline constexpr Color kDisabledText = 0xc0c0c0;
// The least contrast a text keeps with what is around it, read from the back
// of a classroom.
inline constexpr double kLeastContrast = 4.5;

// WCAG contrast ratio of two colours, from 1 to 21.
double contrastRatio(Color a, Color b);
// The colour of the halo drawn around text of one colour on another so that
// it reads at kLeastContrast or better, or none where the text needs none.
std::optional<Color> haloFor(Color text, Color background);

// The colour a control's text is drawn in.
Color textColor(const Control& control);
// What lies behind a label: every screen is a blackboard.
inline constexpr Color kBehindLabels = kBoardGreen;
// An answer box stands out from the board: with a frame, a lighter fill
// while it takes input, and a chalk-white outline, fainter while it takes
// none.
Color boxFill(const Control& box);
std::optional<Paint> boxOutline(const Control& box);
// The caret in a box of this text colour and fill: chalk, a shade softer than
// the typed text, so that it never reads as part of a digit.
Paint caretPaint(Color text, Color fill);

}  // namespace ui
