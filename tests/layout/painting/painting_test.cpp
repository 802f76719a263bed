// How the binding paints what the model says: the frame of a text box follows
// its BorderStyle, the caret is thin, of the text's height and only in a box
// that takes input, and a halo is drawn where the look asks for one.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "tests/layout/screens.h"
#include "ui/qt/screen_painter.h"
#include "ui/text_layout.h"

namespace {

// Paints the screen at 100 % into an image of one pixel per 15 units of the screen's width and
// height, the scale pixelRect uses for controls, so a 9600 by 7200 screen gives a 640 by 480
// image.
QImage paint(const ui::Screen& screen) {
    QImage image(screen.width / 15, screen.height / 15, QImage::Format_RGB32);
    QPainter painter(&image);
    ui::qt::paintScreen(painter, screen);
    return image;
}

// The board colour; the checks below compare the lightness of sampled pixels against it.
const QColor kBoard(0x20, 0x7a, 0x70);

TEST(Painting, ATextBoxHasAFrameOnlyWithBorderStyleOne) {
    ui::Driver d;
    layout_test::withScreen(d, "Form11", [&](ui::Screen& screen) {
        d.on(screen).click("Label6");
        ui::Control& factor = *screen.control("Text1");
        ui::Control& product = *screen.control("Text3");
        // The design is pinned first, so a change of BorderStyle fails here instead of making the
        // pixel checks test the wrong case.
        ASSERT_EQ(factor.borderStyle, 1);
        ASSERT_EQ(product.borderStyle, 0);
        QImage image = paint(screen);
        // Samples the box's left edge at half its height: a frame drawn there is much lighter than
        // the board, while a box without one leaves bare board at that pixel.
        auto edge = [&](const ui::Control& c) {
            QRectF r = ui::qt::pixelRect(c);
            return QColor(image.pixel(int(r.left()), int(r.center().y())));
        };
        EXPECT_EQ(edge(product), kBoard);
        EXPECT_GT(edge(factor).lightness(), kBoard.lightness() + 60);
    });
}

TEST(Painting, AnOpenAnswerBoxStandsOutFromTheBoardEvenWhenEmpty) {
    struct Case {
        const char* form;
        const char* box;
        std::function<void(ui::ScreenActions&)> open;
    };
    // Each case opens its box the way a child would; the Form16 box needs no action, so its step
    // does nothing.
    const Case cases[] = {
        {"Form4", "Text6", [](ui::ScreenActions& child) { child.click("Label6"); }},
        // The words box opens once the digit of the number's highest place is
        // typed, whatever that digit is.
        {"Form15", "Text1",
         [](ui::ScreenActions& child) {
             child.click("Label16");
             child.click("Image1");
             // The boxes are visited in this order and disabled ones are skipped, so whichever of
             // them holds the highest place gets its "0".
             for (const char* digitBox : {"Text3", "Text2", "Text5", "Text4"}) {
                 if (!child.control(digitBox).enabled) continue;
                 child.click(digitBox);
                 child.type("0");
             }
         }},
        {"Form16", "Text2", [](ui::ScreenActions&) {}},
    };
    for (const Case& c : cases) {
        // A new driver for each case, so nothing done on one screen carries into the next.
        ui::Driver d;
        layout_test::withScreen(d, c.form, [&](ui::Screen& screen) {
            ui::ScreenActions child = d.on(screen);
            c.open(child);
            ui::Control& box = *screen.control(c.box);
            // The box must take input and hold no text, so any brightness measured comes from how
            // the box itself is painted.
            ASSERT_TRUE(box.enabled && !box.locked) << c.form << "." << c.box;
            ASSERT_TRUE(box.caption.empty()) << c.form << "." << c.box;
            QImage image = paint(screen);
            QRectF r = ui::qt::pixelRect(box);
            QColor inside(image.pixel(r.center().toPoint()));
            QColor edge(image.pixel(int(r.left()), int(r.center().y())));
            // The inside need only be a little lighter than the board, while the edge must stand
            // out by 60, as the frame does.
            EXPECT_GT(inside.lightness(), kBoard.lightness() + 10) << c.form << "." << c.box;
            EXPECT_GT(edge.lightness(), kBoard.lightness() + 60) << c.form << "." << c.box;
        });
    }
}

TEST(Painting, TheCaretIsThinOfTheTextsHeightAndOnlyInABoxThatTakesInput) {
    ui::Driver d;
    layout_test::withScreen(d, "Form4", [&](ui::Screen& screen) {
        auto child = d.on(screen);
        child.click("Label6");
        child.click("Text6");
        ui::Control& units = *screen.control("Text6");
        ASSERT_EQ(screen.focused(), &units);
        // The caret must be 2 pixels wide, within half a pixel of the line height of the box's
        // font, and inside the box.
        QRectF caret = ui::qt::caretRect(units);
        EXPECT_DOUBLE_EQ(caret.width(), 2);
        EXPECT_NEAR(caret.height(), ui::lineHeight(ui::fontFor(units.font)), 0.5);
        EXPECT_TRUE(ui::qt::pixelRect(units).contains(caret));

        // Each property is changed and restored in turn, so each empty caret follows from that one
        // property alone; Text5 is never given focus.
        units.locked = true;
        EXPECT_TRUE(ui::qt::caretRect(units).isEmpty());
        units.locked = false;
        units.enabled = false;
        EXPECT_TRUE(ui::qt::caretRect(units).isEmpty());
        units.enabled = true;
        EXPECT_TRUE(ui::qt::caretRect(*screen.control("Text5")).isEmpty());  // no focus
    });
}

TEST(Painting, AHaloLiesUnderAColourThatWouldNotReadOnTheBoard) {
    // Red chalk on the board: the text's own pixels and, around them, the
    // dark halo the look asks for; white chalk has none.
    // The pixels about as dark as the halo in the labels' rectangles.
    auto darkPixels = [](ui::Color color) {
        // Repaints Form1 with every visible label that has a caption set to the given colour, then
        // counts the pixels darker than lightness 45 inside those labels' rectangles.
        ui::Driver d;
        int dark = 0;
        layout_test::withScreen(d, "Form1", [&](ui::Screen& screen) {
            std::vector<QRect> labels;
            for (ui::Control* c : screen.controls()) {
                if (c->kind() != ui::Kind::Label || c->caption.empty() || !c->visible) continue;
                c->foreColor = color;
                labels.push_back(ui::qt::pixelRect(*c).toAlignedRect());
            }
            QImage image = paint(screen);
            for (const QRect& r : labels) {
                // The rectangles are clipped to the image, so a label reaching past the client
                // area reads no pixel outside it.
                for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y) {
                    for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x)
                        dark += QColor(image.pixel(x, y)).lightness() < 45;
                }
            }
        });
        return dark;
    };
    // Red must leave over 100 more dark pixels than white, the dark ones being the halo.
    EXPECT_GT(darkPixels(0xff0000), darkPixels(0xffffff) + 100);
}

TEST(Painting, TheBlackWordsWrittenByTheScreenKeepTheirColourInALightHalo) {
    ui::Driver d;
    layout_test::withScreen(d, "Form16", [&](ui::Screen& screen) {
        ui::ScreenActions child = d.on(screen);
        // Typing 454 and clicking Image1 makes the screen write the number in black words in
        // Label1.
        child.click("Text1");
        child.type("454");
        child.click("Image1");
        const ui::Control& words = *screen.control("Label1");
        ASSERT_EQ(words.caption, "QUATTROCENTOCINQUANTAQUATTRO");
        ASSERT_EQ(words.foreColor, 0x000000u);
        QImage image = paint(screen);
        QRect r = ui::qt::pixelRect(words).toRect();
        int black = 0, halo = 0;
        // Pure black pixels are the letters; pixels lighter than 230 are the halo around them.
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                QColor pixel(image.pixel(x, y));
                black += pixel == Qt::black;
                halo += pixel.lightness() > 230;
            }
        }
        EXPECT_GT(black, 500);
        EXPECT_GT(halo, 200);
    });
}

}  // namespace
