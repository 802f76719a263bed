// Where the model sets texts, with the metrics of the program's own fonts:
// a caption breaks at blanks to its label's width, lines past the label's
// bottom are not shown, lines align, a glyph's ink is kept inside the label,
// and a text box's caret stands after the characters before it.
#include <gtest/gtest.h>

#include "ui/driver.h"
#include "ui/text_layout.h"

namespace {

using Lines = std::vector<std::string>;

const ui::Font kMono{"Courier New", 12, true};

// The width of n characters of the monospaced font, in twips, rounded down.
int monoTwips(double characters) {
    return static_cast<int>(characters * ui::textWidth(ui::fontFor(kMono), "M") * 15);
}

class Page : public ui::Screen {
  public:
    Page() : Screen("Page", {.width = 9000, .height = 6000}) {}
    ui::Label words{
        this, "words", {.left = 300, .top = 150, .width = monoTwips(10.5), .height = 3000, .font = kMono}};
    ui::TextBox box{this, "box", {.left = 300, .top = 4500, .width = 2400, .height = 600, .font = kMono}};
    ui::TextBox other{
        this, "other", {.left = 3000, .top = 4500, .width = 2400, .height = 600, .font = kMono}};
};

std::vector<std::string> textsOf(const std::vector<ui::PlacedLine>& lines) {
    std::vector<std::string> texts;
    for (const ui::PlacedLine& line : lines) texts.push_back(line.text);
    return texts;
}

class TextLayoutTest : public ::testing::Test {
  protected:
    ui::Driver driver;
    Page& page = driver.screen<Page>();
    void SetUp() override { driver.show<Page>(); }
};

TEST(FontTable, FacesAndStylesTakeTheProgramsOwnFilesAtWholePixelSizes) {
    struct Case {
        ui::Font font;
        const char* file;
        int pixels;
    };
    const Case cases[] = {
        {{"MS Sans Serif", 8.25}, "AritmeticaSans-Regular", 11},
        {{"Arial", 12, true}, "AritmeticaSans-Bold", 16},
        {{"Some Other Face", 9.75, false, true}, "AritmeticaSans-Italic", 13},
        {{"Courier New", 24}, "AritmeticaMono-Bold", 32},
        {{"Lucida Sans Unicode", 18, false, true}, "AritmeticaUnicode-Bold", 24},
        {{"Tahoma", 13.5, true, true}, "AritmeticaTahoma-BoldItalic", 18},
        {{"Tahoma", 8, false, true}, "AritmeticaTahoma-Regular", 11},
        {{"Tahoma", 0.1}, "AritmeticaTahoma-Regular", 1},
    };
    for (const Case& c : cases) {
        ui::SizedFont sized = ui::fontFor(c.font);
        EXPECT_STREQ(sized.file->name, c.file) << c.font.face;
        EXPECT_STREQ(ui::fontFileName(c.font), c.file) << c.font.face;
        EXPECT_EQ(sized.pixels, c.pixels) << c.font.face << " " << c.font.size;
    }
}

TEST(FontMetrics, AdvancesAddUpAndMissingCharactersTakeTheMissingGlyph) {
    ui::SizedFont mono = ui::fontFor(kMono);
    double m = ui::textWidth(mono, "M");
    EXPECT_GT(m, 5);
    // Every advance is a whole 1/64 pixel, so sums are exact.
    EXPECT_EQ(m * 64, std::floor(m * 64));
    EXPECT_EQ(ui::textWidth(mono, "ÀÈ 1_"), 5 * m);
    EXPECT_EQ(ui::penPositions(mono, "ÀÈ1"), (std::vector<double>{0, m, 2 * m}));
    EXPECT_EQ(ui::textWidth(mono, ""), 0);
    ui::SizedFont sans = ui::fontFor({"Arial", 12});
    EXPECT_LT(ui::textWidth(sans, "i"), ui::textWidth(sans, "W"));
    EXPECT_EQ(ui::textWidth(sans, "\u4e00"), ui::textWidth(sans, "\u263a"));  // both missing
    EXPECT_EQ(ui::lineHeight(sans), ui::ascent(sans) + ui::descent(sans));
    EXPECT_GT(ui::ascent(sans), 3 * ui::descent(sans));
    // Ink on whole pixels, above the baseline for a capital, below it for a "g".
    ui::RectF capital = ui::inkRect(sans, "E");
    EXPECT_EQ(capital.x, std::floor(capital.x));
    EXPECT_LT(capital.top(), -8);
    EXPECT_EQ(capital.bottom(), 0);
    EXPECT_GT(ui::inkRect(sans, "g").bottom(), 0);
    EXPECT_TRUE(ui::inkRect(sans, "   ").isNull());
    // A second character's ink stands one advance on.
    EXPECT_EQ(ui::inkRect(mono, " .").left(), m + ui::inkRect(mono, ".").left());
}

TEST_F(TextLayoutTest, ACaptionBreaksAtRunsOfBlanksAndAWordWiderThanTheLabelInsideItself) {
    struct Case {
        const char* caption;
        Lines lines;
    };
    const Case cases[] = {
        {"UNO  DUE   TRE", {"UNO  DUE", "TRE"}},
        {"  UNO DUE", {"  UNO DUE"}},
        {"ABCDEFGHIJKLMNO", {"ABCDEFGHIJ", "KLMNO"}},
        {"UNO ABCDEFGHIJKLMNO", {"UNO", "ABCDEFGHIJ", "KLMNO"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textsOf(ui::labelLines(page.words, c.caption, kMono)), c.lines) << c.caption;
    }
    // Each line a line height below the one before, from the label's top.
    ui::SizedFont mono = ui::fontFor(kMono);
    std::vector<ui::PlacedLine> lines = ui::labelLines(page.words, "UNO ABCDEFGHIJKLMNO", kMono);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].baseline, 10 + ui::ascent(mono));
    EXPECT_EQ(lines[2].baseline, lines[0].baseline + 2 * ui::lineHeight(mono));
    EXPECT_EQ(lines[1].width, 10 * ui::textWidth(mono, "M"));
}

TEST_F(TextLayoutTest, WhatDoesNotFitTheHeightIsNotShownButStillMeasured) {
    ui::SizedFont mono = ui::fontFor(kMono);
    page.words.height = static_cast<int>(2.5 * ui::lineHeight(mono) * 15);
    page.words.caption = "UNO DUE TRE QUATTRO CINQUE";
    EXPECT_EQ(textsOf(ui::labelLines(page.words, page.words.caption, kMono)),
              (Lines{"UNO DUE", "TRE", "QUATTRO", "CINQUE"}));
    // The third line starts above the bottom and shows, cut; the fourth not.
    EXPECT_EQ(textsOf(ui::shownLines(page.words)), (Lines{"UNO DUE", "TRE", "QUATTRO"}));
    std::vector<ui::RectF> ink = ui::textInk(page.words, page.words.caption, kMono);
    ASSERT_EQ(ink.size(), 4u);
    EXPECT_GT(ink[3].top(), ui::controlRect(page.words).bottom());
    // Blank lines have no ink.
    EXPECT_TRUE(ui::textInk(page.words, "   ", kMono).empty());
}

TEST_F(TextLayoutTest, LinesAlignLeftCentredOrRight) {
    ui::SizedFont mono = ui::fontFor(kMono);
    ui::RectF rect = ui::controlRect(page.words);
    const std::string text = "-==-";
    double width = ui::textWidth(mono, text);
    ASSERT_GE(ui::inkRect(mono, text).left(), 0);
    ASSERT_LE(ui::inkRect(mono, text).right(), width);
    struct Case {
        ui::Align alignment;
        double x;
    };
    for (const Case& c :
         {Case{ui::Align::Left, rect.left()}, Case{ui::Align::Centre, rect.left() + (rect.width - width) / 2},
          Case{ui::Align::Right, rect.right() - width}}) {
        page.words.alignment = c.alignment;
        std::vector<ui::PlacedLine> lines = ui::labelLines(page.words, text, kMono);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].x, c.x) << static_cast<int>(c.alignment);
        EXPECT_EQ(lines[0].width, width);
    }
}

TEST_F(TextLayoutTest, InkThatWouldCrossTheLabelsEdgeMovesInsideWhereThereIsRoom) {
    // An italic "f" reaches past its advance on the right; a Tahoma "È"
    // stands higher than the font's ascent.
    const ui::Font italic{"Arial", 24, false, true};
    ui::SizedFont sized = ui::fontFor(italic);
    ui::RectF bare = ui::inkRect(sized, "ff");
    ASSERT_GT(bare.right(), ui::textWidth(sized, "ff"));
    page.words.font = italic;
    page.words.width = static_cast<int>(std::ceil(ui::textWidth(sized, "ff") * 15)) + 150;
    page.words.alignment = ui::Align::Right;
    ui::RectF rect = ui::controlRect(page.words);
    std::vector<ui::RectF> ink = ui::textInk(page.words, "ff", italic);
    ASSERT_EQ(ink.size(), 1u);
    EXPECT_LE(ink[0].right(), rect.right());
    EXPECT_GE(ink[0].left(), rect.left());
    EXPECT_LT(ui::labelLines(page.words, "ff", italic)[0].x, rect.right() - ui::textWidth(sized, "ff"));

    // No room: a label narrower than the ink keeps its left edge and lets
    // the right one cut.
    page.words.width = static_cast<int>(ui::textWidth(sized, "f") * 15);
    page.words.alignment = ui::Align::Left;
    rect = ui::controlRect(page.words);
    ink = ui::textInk(page.words, "f", italic);
    EXPECT_LE(ink[0].left(), rect.left() + 1);

    const ui::Font tahoma{"Tahoma", 24};
    ui::SizedFont high = ui::fontFor(tahoma);
    ASSERT_LT(ui::inkRect(high, "È").top(), -ui::ascent(high));
    page.words.font = tahoma;
    page.words.width = 3000;
    rect = ui::controlRect(page.words);
    std::vector<ui::PlacedLine> lines = ui::labelLines(page.words, "È", tahoma);
    EXPECT_GT(lines[0].baseline, rect.top() + ui::ascent(high));
    EXPECT_EQ(ui::textInk(page.words, "È", tahoma)[0].top(), rect.top());
    // In a label that ends at the baseline there is no room below to move into.
    page.words.height = static_cast<int>(ui::ascent(high) * 15);
    EXPECT_EQ(ui::labelLines(page.words, "È", tahoma)[0].baseline, rect.top() + ui::ascent(high));
}

TEST_F(TextLayoutTest, TheCaretStandsAfterTheCharactersBeforeItOnlyInABoxThatTakesInput) {
    ui::SizedFont mono = ui::fontFor(kMono);
    double m = ui::textWidth(mono, "M");
    driver.click("box");
    EXPECT_TRUE(ui::caretBar(page.other).isEmpty());  // no focus
    driver.type("12");
    ASSERT_EQ(page.box.text, "12");
    ui::RectF rect = ui::controlRect(page.box);
    ui::BoxLine line = ui::boxLine(page.box, "12", kMono);
    EXPECT_EQ(line.x, rect.left() + 3);
    EXPECT_EQ(line.height, ui::lineHeight(mono));
    EXPECT_EQ(line.top, rect.top() + 1 + (rect.height - 2 - line.height) / 2);  // centred in the frame
    EXPECT_EQ(line.baseline, line.top + ui::ascent(mono));
    ui::RectF caret = ui::caretBar(page.box);
    EXPECT_EQ(caret, (ui::RectF{std::round(line.x + 2 * m) - 1, line.top, 2, line.height}));

    page.box.alignment = ui::Align::Right;
    EXPECT_EQ(ui::caretBar(page.box).x, std::round(rect.right() - 3) - 1);
    page.box.alignment = ui::Align::Centre;
    EXPECT_EQ(ui::caretBar(page.box).x,
              std::round(rect.left() + 3 + (rect.width - 6 - 2 * m) / 2 + 2 * m) - 1);

    page.box.locked = true;
    EXPECT_TRUE(ui::caretBar(page.box).isEmpty());
    page.box.locked = false;
    page.box.enabled = false;
    EXPECT_TRUE(ui::caretBar(page.box).isEmpty());
    // A label shows no caret.
    EXPECT_TRUE(ui::caretBar(page.words).isEmpty());
}

TEST_F(TextLayoutTest, AHoverFrameLeavesAirAroundLettersNearTheLabelsEdge) {
    ui::RectF rect = ui::controlRect(page.words);
    page.words.caption = "UNO";
    ui::RectF frame = ui::labelFrame(page.words);
    // Letters at the left edge and the top: the frame widens there, four
    // pixels to the side and two above, then two more all round.
    EXPECT_EQ(frame.left(), rect.left() - 6);
    EXPECT_EQ(frame.top(), rect.top() - 4);
    EXPECT_EQ(frame.right(), rect.right() + 2);
    EXPECT_EQ(frame.bottom(), rect.bottom() + 2);
    // A label that shows no letters keeps its own rectangle's frame.
    page.words.caption = "";
    EXPECT_EQ(ui::labelFrame(page.words), rect.adjusted(-2, -2, 2, 2));
}

TEST(Rectangles, UnionsAndIntersectionsLeaveNullRectanglesOut) {
    ui::RectF a{0, 0, 10, 10}, b{5, 5, 10, 10}, none;
    EXPECT_EQ(a.united(b), (ui::RectF{0, 0, 15, 15}));
    EXPECT_EQ(none.united(b), b);
    EXPECT_EQ(a.united(none), a);
    EXPECT_EQ(a.intersected(b), (ui::RectF{5, 5, 5, 5}));
    EXPECT_TRUE(a.intersected(ui::RectF{10, 0, 5, 5}).isNull());  // touching only
    EXPECT_TRUE(a.contains(ui::RectF{1, 1, 9, 9}));
    EXPECT_FALSE(a.contains(b));
    EXPECT_EQ(a.adjusted(1, 2, -3, -4), (ui::RectF{1, 2, 6, 4}));
}

}  // namespace
