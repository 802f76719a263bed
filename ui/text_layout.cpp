#include "ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "ui/control.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace ui {

namespace {

constexpr double kTwipsPerPixel = 15.0;

// --- Font files -------------------------------------------------------------

// The layouts' faces and the fonts compiled into the program that stand for
// them. The program sets its text with these fonts alone, straight from the
// font files: no font of the machine can change a glyph or an advance.
struct EmbeddedFamily {
    const char* face;
    const char* regular;
    const char* bold;
    const char* italic;
    const char* boldItalic;
};

const EmbeddedFamily& familyOf(const std::string& face) {
    static const EmbeddedFamily families[] = {
        {"Courier New", "AritmeticaMono-Bold", "AritmeticaMono-Bold", "AritmeticaMono-Bold",
         "AritmeticaMono-Bold"},
        {"Lucida Sans Unicode", "AritmeticaUnicode-Bold", "AritmeticaUnicode-Bold", "AritmeticaUnicode-Bold",
         "AritmeticaUnicode-Bold"},
        {"Tahoma", "AritmeticaTahoma-Regular", "AritmeticaTahoma-Bold", "AritmeticaTahoma-Regular",
         "AritmeticaTahoma-BoldItalic"},
        // MS Sans Serif, Arial and any other face.
        {"", "AritmeticaSans-Regular", "AritmeticaSans-Bold", "AritmeticaSans-Italic",
         "AritmeticaSans-BoldItalic"},
    };
    for (const EmbeddedFamily& family : families) {
        if (face == family.face) return family;
    }
    return families[std::size(families) - 1];
}

const FontFileMetrics& metricsOf(const char* name) {
    for (int i = 0; i < kFontFileCount; ++i) {
        if (std::strcmp(kFontFiles[i].name, name) == 0) return kFontFiles[i];
    }
    return kFontFiles[0];
}

// --- FreeType's fixed-point arithmetic ------------------------------------
// Scaled values are 26.6 (1/64 pixel); scales are 16.16. The renderer rounds
// at each of these steps, so the layout does too, to fall on the same pixels.

using Fixed = std::int64_t;

Fixed divFix(Fixed a, Fixed b) {
    return (a * 65536 + b / 2) / b;
}

Fixed mulFix(Fixed a, Fixed b) {
    bool negative = (a < 0) != (b < 0);
    Fixed c = (std::abs(a) * std::abs(b) + 0x8000) >> 16;
    return negative ? -c : c;
}

Fixed mulDiv(Fixed a, Fixed b, Fixed c) {
    bool negative = (a < 0) != (b < 0);
    Fixed d = (std::abs(a) * std::abs(b) + c / 2) / c;
    return negative ? -d : d;
}

Fixed floorPixel(Fixed v) {
    return v >= 0 ? v / 64 : -((-v + 63) / 64);
}

Fixed ceilPixel(Fixed v) {
    return -floorPixel(-v);
}

// The scale of a font at a size, 16.16.
Fixed scaleOf(const SizedFont& font) {
    return divFix(Fixed(font.pixels) * 64, font.file->unitsPerEm);
}

// A vertical metric in 26.6, rounded half up as the toolkit does.
Fixed verticalMetric(const SizedFont& font, int units) {
    Fixed em = font.file->unitsPerEm;
    return (Fixed(units) * font.pixels * 128 + em) / (2 * em);
}

// --- Characters -----------------------------------------------------------

// The characters of a UTF-8 text; a byte that starts no character stands
// for the replacement character.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> codes;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        char32_t code = extra <= 0 ? byte : byte & (0x3F >> extra);
        bool whole = extra >= 0 && i + extra < text.size();
        for (int k = 1; whole && k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        codes.push_back(whole ? code : 0xFFFD);
        i += whole ? extra + 1 : 1;
    }
    return codes;
}

const GlyphMetrics& glyphOf(const FontFileMetrics& file, char32_t code) {
    const GlyphMetrics* first = file.glyphs + 1;
    const GlyphMetrics* last = file.glyphs + file.glyphCount;
    const GlyphMetrics* it =
        std::lower_bound(first, last, code, [](const GlyphMetrics& g, char32_t c) { return g.code < c; });
    if (it != last && it->code == code) return *it;
    // As the renderer does, a tab or a no-break space the font lacks is set
    // as a blank.
    if (code == 0x09 || code == 0xA0) return glyphOf(file, 0x20);
    return file.glyphs[0];
}

// The advance of a glyph, 26.6: the linear advance, cut to 26.6.
Fixed advanceOf(const GlyphMetrics& glyph, Fixed scale) {
    return mulDiv(glyph.advance, scale, 64) >> 10;
}

// The box of a glyph's ink on whole pixels, from the start of its baseline
// (y down), or an empty one for a glyph without ink.
RectF glyphBox(const GlyphMetrics& glyph, Fixed scale) {
    if (glyph.parts == 0) return {};
    Fixed left = 0, right = 0, bottom = 0, top = 0;
    for (int i = 0; i < glyph.parts; ++i) {
        const GlyphPart& part = kGlyphParts[glyph.firstPart + i];
        Fixed l = mulFix(part.xMin, scale), r = mulFix(part.xMax, scale);
        Fixed b = mulFix(part.yMin, scale), t = mulFix(part.yMax, scale);
        if (part.turned) {
            std::swap(l, r);
            std::swap(b, t);
            l = -l, r = -r, b = -b, t = -t;
        }
        Fixed dx = mulFix(part.dx, scale), dy = mulFix(part.dy, scale);
        l += dx, r += dx, b += dy, t += dy;
        if (i == 0 || l < left) left = l;
        if (i == 0 || r > right) right = r;
        if (i == 0 || b < bottom) bottom = b;
        if (i == 0 || t > top) top = t;
    }
    Fixed shift = mulFix(glyph.originShift, scale);
    Fixed x0 = floorPixel(left - shift), x1 = ceilPixel(right - shift);
    Fixed y0 = floorPixel(bottom), y1 = ceilPixel(top);
    return {double(x0), double(-y1), double(x1 - x0), double(y1 - y0)};
}

// Blanks as the toolkit trims them.
bool isBlank(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool isBlankLine(std::string_view text) {
    std::vector<char32_t> codes = codePoints(text);
    return std::all_of(codes.begin(), codes.end(), isBlank);
}

double alignedLeft(Align alignment, double left, double width, double textWidth) {
    switch (alignment) {
        case Align::Centre:
            return left + (width - textWidth) / 2;
        case Align::Right:
            return left + width - textWidth;
        case Align::Left:
            break;
    }
    return left;
}

}  // namespace

// --- Rectangles -----------------------------------------------------------

// --- Fonts ----------------------------------------------------------------

int pixelSize(double points) {
    return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0)));
}

const char* fontFileName(const Font& font) {
    const EmbeddedFamily& family = familyOf(font.face);
    return font.bold ? (font.italic ? family.boldItalic : family.bold)
                     : (font.italic ? family.italic : family.regular);
}

SizedFont fontFor(const Font& font) {
    return {&metricsOf(fontFileName(font)), pixelSize(font.size)};
}

double ascent(const SizedFont& font) {
    return verticalMetric(font, font.file->ascent) / 64.0;
}

double descent(const SizedFont& font) {
    return verticalMetric(font, font.file->descent) / 64.0;
}

double lineHeight(const SizedFont& font) {
    return ascent(font) + descent(font);
}

double textWidth(const SizedFont& font, std::string_view text) {
    Fixed scale = scaleOf(font);
    Fixed pen = 0;
    for (char32_t code : codePoints(text)) pen += advanceOf(glyphOf(*font.file, code), scale);
    return pen / 64.0;
}

std::vector<double> penPositions(const SizedFont& font, std::string_view text) {
    Fixed scale = scaleOf(font);
    Fixed pen = 0;
    std::vector<double> positions;
    for (char32_t code : codePoints(text)) {
        positions.push_back(pen / 64.0);
        pen += advanceOf(glyphOf(*font.file, code), scale);
    }
    return positions;
}

RectF inkRect(const SizedFont& font, std::string_view text) {
    Fixed scale = scaleOf(font);
    Fixed pen = 0;
    RectF ink;
    for (char32_t code : codePoints(text)) {
        const GlyphMetrics& glyph = glyphOf(*font.file, code);
        RectF box = glyphBox(glyph, scale);
        if (!box.isEmpty()) ink = ink.united(box.translated(pen / 64.0, 0));
        pen += advanceOf(glyph, scale);
    }
    return ink;
}

double haloWidth(const SizedFont& font) {
    return std::max(2.0, font.pixels / 10.0);
}

// --- Controls -------------------------------------------------------------

RectF controlRect(const Control& c) {
    return {c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, c.width / kTwipsPerPixel,
            c.height / kTwipsPerPixel};
}

namespace {

// How far a label's letters (their ink, `block`) rise to stand clear of the
// letters of a label below that its own label reaches into: a few pixels of
// air, more than a halo takes, where their label leaves room above them.
double riseClear(const Control& label, const RectF& block) {
    constexpr double kAir = 5;
    RectF rect = controlRect(label);
    double rise = 0;
    for (const Control* other : label.screen().controls()) {
        if (other == &label || !other->visible || other->kind() != Kind::Label || other->caption.empty())
            continue;
        RectF below = controlRect(*other);
        if (below.top() <= rect.top() || below.top() >= rect.bottom() || below.left() >= rect.right() ||
            below.right() <= rect.left()) {
            continue;
        }
        for (const RectF& ink : textInk(*other, other->caption, other->font)) {
            if (ink.left() < block.right() && ink.right() > block.left())
                rise = std::max(rise, block.bottom() + kAir - ink.top());
        }
    }
    return std::clamp(rise, 0.0, std::max(0.0, block.top() - rect.top()));
}

// A frame drawn round a label keeps clear of the letters of the labels just
// above and below it, coming closer to its own where they stand near.
RectF clearOfLetters(const Control& label, RectF frame) {
    constexpr double kAir = 3;
    RectF own;
    for (const RectF& ink : textInk(label, label.caption, label.font)) own = own.united(ink);
    if (own.isNull()) return frame;
    for (const Control* other : label.screen().controls()) {
        if (other == &label || !other->visible || other->kind() != Kind::Label || other->caption.empty())
            continue;
        for (const RectF& ink : textInk(*other, other->caption, other->font)) {
            if (ink.right() <= frame.left() || ink.left() >= frame.right()) continue;
            if (ink.top() >= own.bottom()) {
                double bottom = std::max(own.bottom() + 1, std::min(frame.bottom(), ink.top() - kAir));
                frame.height = bottom - frame.top();
            } else if (ink.bottom() <= own.top()) {
                double top = std::min(own.top() - 1, std::max(frame.top(), ink.bottom() + kAir));
                frame.height = frame.bottom() - top;
                frame.y = top;
            }
        }
    }
    return frame;
}

}  // namespace

std::vector<PlacedLine> labelLines(const Control& label, const std::string& caption, const Font& font) {
    SizedFont sized = fontFor(font);
    RectF rect = controlRect(label);
    double up = ascent(sized);
    auto measure = [&](const std::string& s) { return textWidth(sized, s); };
    std::vector<PlacedLine> placed;
    RectF block;
    double y = rect.top();
    for (std::string& line : wrapCaption(caption, rect.width, measure)) {
        double width = textWidth(sized, line);
        PlacedLine p{std::move(line), alignedLeft(label.alignment, rect.left(), rect.width, width), y + up,
                     width};
        // A glyph may reach a little past its advance (the foot of an "A",
        // the accent of an "Ì"): such a line moves inside the label where
        // there is room, so that the label's edge does not cut it.
        if (!isBlankLine(p.text)) {
            RectF ink = inkRect(sized, p.text).translated(p.x, p.baseline);
            if (ink.right() > rect.right())
                p.x -= std::min(ink.right() - rect.right(), ink.left() - rect.left());
            if (ink.left() < rect.left())
                p.x += std::min(rect.left() - ink.left(), rect.right() - ink.right());
            block = block.isNull() ? ink : block.united(ink);
        }
        placed.push_back(std::move(p));
        y += lineHeight(sized);
    }
    // So does a block whose accents would stand above the label's top.
    if (!block.isNull() && block.top() < rect.top()) {
        double down = std::min(rect.top() - block.top(), std::max(0.0, rect.bottom() - block.bottom()));
        for (PlacedLine& line : placed) line.baseline += down;
    } else if (!block.isNull()) {
        double rise = riseClear(label, block);
        for (PlacedLine& line : placed) line.baseline -= rise;
    }
    return placed;
}

std::vector<PlacedLine> shownLines(const Control& label) {
    SizedFont sized = fontFor(label.font);
    double bottom = controlRect(label).bottom();
    std::vector<PlacedLine> lines = labelLines(label, label.caption, label.font);
    auto past = std::find_if(lines.begin(), lines.end(),
                             [&](const PlacedLine& line) { return line.baseline - ascent(sized) >= bottom; });
    lines.erase(past, lines.end());
    return lines;
}

RectF labelFrame(const Control& label) {
    SizedFont sized = fontFor(label.font);
    RectF rect = controlRect(label);
    RectF inked;
    for (const PlacedLine& line : shownLines(label)) {
        if (!line.text.empty()) {
            inked = inked.united({line.x, line.baseline - ascent(sized), line.width, lineHeight(sized)});
        }
    }
    // A label that shows no letters keeps the frame of its rectangle (widening
    // an empty ink rectangle would stretch the frame to the screen's corner).
    RectF letters = inked.intersected(rect);
    if (!letters.isNull()) rect = rect.united(letters.adjusted(-4, -2, 4, 2));
    return clearOfLetters(label, rect.adjusted(-2, -2, 2, 2));
}

BoxLine boxLine(const Control& box, const std::string& text, const Font& font) {
    SizedFont sized = fontFor(font);
    RectF inner = controlRect(box).adjusted(3, 1, -3, -1);
    BoxLine line;
    line.x = alignedLeft(box.alignment, inner.left(), inner.width, textWidth(sized, text));
    line.height = lineHeight(sized);
    line.top = inner.top() + (inner.height - line.height) / 2;
    line.baseline = line.top + ascent(sized);
    return line;
}

RectF caretBar(const Control& box) {
    if (box.kind() != Kind::TextBox || !box.isLive() || box.locked || box.screen().focused() != &box) {
        return {};
    }
    BoxLine line = boxLine(box, box.caption, box.font);
    std::string before = box.caption.substr(0, byteOffset(box.caption, box.caret()));
    double x = line.x + textWidth(fontFor(box.font), before);
    // About two pixels at 100 %, of the height of the text.
    return {std::round(x) - 1, line.top, 2, line.height};
}

std::vector<RectF> textInk(const Control& control, const std::string& text, const Font& font) {
    SizedFont sized = fontFor(font);
    std::vector<RectF> ink;
    if (control.kind() == Kind::TextBox) {
        BoxLine line = boxLine(control, text, font);
        ink.push_back(inkRect(sized, text).translated(line.x, line.baseline));
    } else {
        for (const PlacedLine& line : labelLines(control, text, font)) {
            if (!isBlankLine(line.text))
                ink.push_back(inkRect(sized, line.text).translated(line.x, line.baseline));
        }
    }
    return ink;
}

double textAdvance(std::string_view text, const Font& font) {
    return textWidth(fontFor(font), text);
}

}  // namespace ui
