// The model lays texts out with metrics read from the font files at build
// time; the window draws them with the toolkit's own font engine. Both must
// agree to the 1/64 pixel, or a caption would break or stand elsewhere than
// it is drawn: every font file, every character it carries and a few it
// lacks, at every size from 1 to 100 pixels.
#include <gtest/gtest.h>

#include <QRawFont>
#include <QRectF>
#include <set>

#include "ui/qt/resources.h"
#include "ui/text.h"
#include "ui/text_layout.h"

namespace {

// A font of each file the program carries.
std::vector<ui::Font> everyFontFile() {
    std::vector<ui::Font> fonts;
    std::set<std::string> seen;
    for (const char* face : {"MS Sans Serif", "Courier New", "Lucida Sans Unicode", "Tahoma"}) {
        for (bool bold : {false, true}) {
            for (bool italic : {false, true}) {
                ui::Font font{face, 8.25, bold, italic};
                if (seen.insert(ui::fontFileName(font)).second) fonts.push_back(font);
            }
        }
    }
    return fonts;
}

std::string describe(const ui::Font& font, int pixels, const std::string& text) {
    return std::string(ui::fontFileName(font)) + " at " + std::to_string(pixels) + " px, \"" + text + "\"";
}

TEST(FontMetrics, TheModelMeasuresAsTheToolkitDraws) {
    std::vector<std::string> texts;
    for (const ui::GlyphMetrics* g = ui::kFontFiles[0].glyphs + 1;
         g != ui::kFontFiles[0].glyphs + ui::kFontFiles[0].glyphCount; ++g) {
        texts.push_back(ui::utf8(g->code));
    }
    // Characters no font carries, and whole lines.
    for (const char* text : {"\t", "\n", "\r", "\x01", "\u263a", "\u4e00", "SCRIVI IL NUMERO: 47",
                             "Perch\u00e9 \u00c8 pi\u00f9", "AVANTI \u2192", "ÀÈÌÒÙ àèìòù  ()", "¡¿"}) {
        texts.push_back(text);
    }
    std::vector<ui::Font> fonts = everyFontFile();
    EXPECT_EQ(fonts.size(), static_cast<std::size_t>(ui::kFontFileCount));
    int faults = 0;
    for (ui::Font font : fonts) {
        for (int pixels = 1; pixels <= 100 && faults < 20; ++pixels) {
            font.size = pixels * 72.0 / 96.0;
            ui::SizedFont sized = ui::fontFor(font);
            ASSERT_EQ(sized.pixels, pixels);
            const QRawFont& raw = ui::qt::rawFontFor(font);
            ASSERT_TRUE(raw.isValid()) << ui::fontFileName(font);
            EXPECT_EQ(ui::ascent(sized), raw.ascent()) << describe(font, pixels, "");
            EXPECT_EQ(ui::descent(sized), raw.descent()) << describe(font, pixels, "");
            for (const std::string& text : texts) {
                QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromStdString(text));
                QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
                QRectF ink;
                double pen = 0;
                for (qsizetype i = 0; i < glyphs.size(); ++i) {
                    QRectF glyph = raw.boundingRect(glyphs[i]);
                    if (!glyph.isEmpty()) ink = ink.united(glyph.translated(pen, 0));
                    pen += advances[i].x();
                }
                ui::RectF model = ui::inkRect(sized, text);
                bool same = ui::textWidth(sized, text) == pen &&
                            ui::penPositions(sized, text).size() == static_cast<std::size_t>(glyphs.size()) &&
                            QRectF(model.x, model.y, model.width, model.height) == ink;
                if (!same && ++faults <= 20) {
                    ADD_FAILURE() << describe(font, pixels, text) << ": width " << ui::textWidth(sized, text)
                                  << " against " << pen << ", ink " << model.x << "," << model.y << " "
                                  << model.width << "x" << model.height << " against " << ink.x() << ","
                                  << ink.y() << " " << ink.width() << "x" << ink.height();
                }
            }
        }
    }
}

}  // namespace
