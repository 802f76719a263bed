#!/usr/bin/python3
"""Writes the metrics of the program's own fonts as a C++ source.

The screen model lays out its texts with these numbers, so that every
binding breaks a caption at the same place and the layout checks need no
toolkit. They are the numbers a FreeType-based renderer finds in the files
when it draws unhinted: units per em, ascent and descent (the typographic
ones where the font asks for them, else the Windows ones), each character's
advance, and the parts of its outline whose scaled corners give its ink box.

usage: font_metrics.py FONT_DIR OUTPUT.cpp
"""
import os
import sys

from fontTools.ttLib import TTFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from embed_fonts import CHARACTERS, FONTS, file_name  # noqa: E402

USE_TYPO_METRICS = 0x80
USE_MY_METRICS = 0x200
TURNED = ((-1.0, 0), (0, -1.0))


def parts_of(font, glyph_name):
    """The simple outlines a glyph is made of: bounds, offset, turned."""
    glyf = font["glyf"]
    glyph = glyf[glyph_name]
    if not glyph.isComposite():
        if glyph.numberOfContours == 0:
            return []
        return [(glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax, 0, 0, False)]
    parts = []
    for component in glyph.components:
        inner = glyf[component.glyphName]
        if inner.isComposite():
            sys.exit("%s: nested composite %s" % (glyph_name, component.glyphName))
        if not hasattr(component, "x"):
            sys.exit("%s: a component placed by its points" % glyph_name)
        turned = False
        if hasattr(component, "transform"):
            if tuple(map(tuple, component.transform)) != TURNED:
                sys.exit("%s: a transform other than a half turn" % glyph_name)
            turned = True
        if inner.numberOfContours == 0:
            continue
        parts.append((inner.xMin, inner.yMin, inner.xMax, inner.yMax, component.x, component.y, turned))
    return parts


def origin_shift(font, glyph_name):
    """How far the outline moves so that the advance starts at the left
    side bearing: the glyph's own, or that of the component whose metrics
    it takes."""
    glyph = font["glyf"][glyph_name]
    if glyph.isComposite():
        for component in glyph.components:
            if component.flags & USE_MY_METRICS:
                return origin_shift(font, component.glyphName)
    if glyph.numberOfContours == 0:
        return 0
    return glyph.xMin - font["hmtx"][glyph_name][1]


def main():
    font_dir, output = sys.argv[1], sys.argv[2]
    out = []
    parts = []
    fonts = []
    seen = set()
    for family, style, _ in FONTS:
        name = file_name(family, style)[:-4]
        if name in seen:
            continue
        seen.add(name)
        font = TTFont(os.path.join(font_dir, name + ".ttf"))
        # QRawFont kerns with the legacy table alone; the fonts carry their
        # kerning in GPOS only, which it leaves aside.
        if "kern" in font:
            sys.exit("%s has a kern table: its pairs would change the advances" % name)
        os2 = font["OS/2"]
        if os2.fsSelection & USE_TYPO_METRICS:
            ascent, descent = os2.sTypoAscender, -os2.sTypoDescender
        else:
            ascent, descent = os2.usWinAscent, os2.usWinDescent
        cmap = font.getBestCmap()
        order = font.getGlyphOrder()
        glyph_id = {glyph: i for i, glyph in enumerate(order)}
        rows = []

        def row(code, glyph):
            first = len(parts)
            parts.extend(parts_of(font, glyph))
            rows.append("{0x%04x, %d, %d, %d, %d, %d}" % (
                code, glyph_id[glyph], font["hmtx"][glyph][0], origin_shift(font, glyph), first,
                len(parts) - first))

        row(0, order[0])  # the missing glyph, for any character the font lacks
        for code in sorted(set(CHARACTERS)):
            if code in cmap:
                row(code, cmap[code])
        var = "k" + name.replace("-", "")
        out.append("const GlyphMetrics %s[] = {\n    %s};\n" % (var, ",\n    ".join(rows)))
        fonts.append('{"%s", %d, %d, %d, %s, %d}' % (
            name, font["head"].unitsPerEm, ascent, descent, var, len(rows)))
    text = ["// Made by tools/font_metrics.py from the program's fonts; do not edit.\n",
            '#include "ui/font_metrics.h"\n\nnamespace ui {\n\nnamespace {\n\n',
            "const GlyphPart kParts[] = {\n    %s};\n\n" % ",\n    ".join(
                "{%d, %d, %d, %d, %d, %d, %s}" % (p[:6] + ("true" if p[6] else "false",)) for p in parts),
            "\n".join(out),
            "\n}  // namespace\n\n",
            "const GlyphPart* const kGlyphParts = kParts;\n\n",
            "const FontFileMetrics kFontFiles[] = {\n    %s};\n" % ",\n    ".join(fonts),
            "const int kFontFileCount = %d;\n\n}  // namespace ui\n" % len(fonts)]
    tmp = output + ".tmp"
    with open(tmp, "w") as f:
        f.write("".join(text))
    os.replace(tmp, output)


if __name__ == "__main__":
    main()
