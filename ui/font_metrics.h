// The metrics of the program's own font files, made from the files at build
// time (tools/font_metrics.py), in font units.
#pragma once

#include <cstdint>

namespace ui {

// A simple outline a glyph is made of: its bounds, where it stands in the
// glyph, and whether it is turned a half turn (an inverted "!" or "?").
struct GlyphPart {
    std::int16_t xMin, yMin, xMax, yMax;
    std::int16_t dx, dy;
    bool turned;
};

struct GlyphMetrics {
    char32_t code;
    std::uint16_t glyph;
    std::uint16_t advance;
    // How far the outline moves so that the advance starts at the left side
    // bearing.
    std::int16_t originShift;
    std::uint16_t firstPart, parts;
};

struct FontFileMetrics {
    const char* name;
    int unitsPerEm;
    int ascent;
    int descent;
    // The missing glyph first, then the characters by code.
    const GlyphMetrics* glyphs;
    int glyphCount;
};

extern const GlyphPart* const kGlyphParts;
extern const FontFileMetrics kFontFiles[];
extern const int kFontFileCount;

}  // namespace ui
