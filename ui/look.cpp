/*
 * Derives the colours used to draw texts and answer boxes. Contrast is the ratio of two relative
 * luminances, and a halo is chosen when a text falls under kLeastContrast. Framed, open boxes get
 * a lightened fill and a brighter outline, and the caret falls back to white when the text colour
 * is too faint.
 */
#include "ui/look.h"

#include <algorithm>
#include <cmath>

#include "ui/control.h"

namespace ui {

namespace {

double channel(Color color, int shift) {
    // Takes the 8-bit channel at the shift as 0 to 1; 0xffd800 at shift 8 gives 0xd8, 216 / 255 ≈
    // 0.847.
    return ((color >> shift) & 0xff) / 255.0;
}

double relativeLuminance(Color c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(channel(c, 16)) + 0.7152 * linear(channel(c, 8)) + 0.0722 * linear(channel(c, 0));
}

bool isOpen(const Control& box) {
    return box.enabled && !box.locked;
}

}  // namespace

double contrastRatio(Color a, Color b) {
    double la = relativeLuminance(a), lb = relativeLuminance(b);
    // White against black gives (1 + 0.05) / (0 + 0.05) = 21, the top of the range; equal colours
    // give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<Color> haloFor(Color text, Color background) {
    if (contrastRatio(text, background) >= kLeastContrast) return std::nullopt;
    constexpr Color kDark = 0x101818;
    // Picks whichever of the dark colour and white contrasts more with the text.
    return contrastRatio(text, kDark) >= contrastRatio(text, kWhite) ? kDark : kWhite;
}

Color textColor(const Control& control) {
    return control.enabled ? control.foreColor : kDisabledText;
}

Color boxFill(const Control& box) {
    if (box.borderStyle != 1 || !isOpen(box)) return box.backColor;
    Color fill = 0;
    for (int shift : {16, 8, 0}) {
        // Moves each channel 12 % towards full: 0 becomes round(0.12 × 255) = 31, and 255 stays
        // 255.
        auto lighter = static_cast<Color>(std::lround((channel(box.backColor, shift) * 0.88 + 0.12) * 255));
        fill |= lighter << shift;
    }
    return fill;
}

std::optional<Paint> boxOutline(const Control& box) {
    if (box.borderStyle != 1) return std::nullopt;
    return Paint{kWhite, isOpen(box) ? 215 : 120};
}

Paint caretPaint(Color text, Color fill) {
    // White replaces a text colour that would not reach kLeastContrast against the fill.
    return {contrastRatio(text, fill) >= kLeastContrast ? text : kWhite, 220};
}

}  // namespace ui
