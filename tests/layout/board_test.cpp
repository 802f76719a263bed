// The pictures are made for the layouts: every control of a screen stands on
// the board of its screen's picture, and what belongs on the ledge (the back
// picture, the chalk box and eraser hotspots, the credit footer) stays off the
// board; each picture fills its screen's client area whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/credits.h"
#include "tests/layout/screens.h"
#include "ui/qt/resources.h"
#include "ui/qt/screen_painter.h"

namespace {

double areaOf(const QRectF& r) {
    return r.isValid() ? r.width() * r.height() : 0;
}

double areaOnBoard(const QRectF& extent, const layout_test::Picture& picture) {
    double area = 0;
    for (const QRectF& part : picture.board) area += areaOf(extent.intersected(part));
    return area;
}

bool isLedgeItem(const ui::Control& c) {
    if (c.kind() == ui::Kind::Image) return c.design().picture == "pointing-hand";
    if (c.kind() != ui::Kind::Label) return false;
    const ui::Props& d = c.design();
    if (d.caption == app::kFooterCredit) return true;
    // The hotspots over the chalk box and the eraser.
    return d.caption.empty() && !d.toolTip.empty() && d.pointer == ui::Pointer::Hand && d.top >= 7000;
}

// What of a control the child sees, each with the text that shows it: a
// label's letters, the whole of any other control. A label that is empty in
// the design shows, one after the other, every text its screen's handlers
// put there, at the sizes they set.
struct Extent {
    QRectF rect;
    std::string text;
};

std::vector<Extent> extentsOf(const std::string& form, const ui::Control& c) {
    QRectF rect = ui::qt::pixelRect(c);
    const ui::Props& d = c.design();
    if (c.kind() != ui::Kind::Label || (d.caption.empty() && !d.toolTip.empty())) return {{rect, ""}};
    std::vector<Extent> extents;
    auto add = [&](const std::string& text, double size) {
        ui::Font font = d.font;
        font.size = size;
        QRectF ink;
        for (const QRectF& line : ui::qt::textInk(c, text, font)) ink = ink.united(line.intersected(rect));
        if (!ink.isEmpty()) extents.push_back({ink, text});
    };
    if (!d.caption.empty()) {
        add(d.caption, d.font.size);
        return extents;
    }
    for (const layout_test::Shown& shown : layout_test::shownTexts()) {
        if (shown.form != form ||
            std::find(shown.controls.begin(), shown.controls.end(), c.name()) == shown.controls.end()) {
            continue;
        }
        std::vector<double> sizes = shown.sizes.empty() ? std::vector<double>{d.font.size} : shown.sizes;
        for (double size : sizes) {
            for (const std::string& text : shown.texts) add(text, size);
        }
    }
    return extents;
}

std::string rectText(const QRectF& r) {
    return "(" + std::to_string(int(r.left())) + "," + std::to_string(int(r.top())) + ")-(" +
           std::to_string(int(r.right())) + "," + std::to_string(int(r.bottom())) + ")";
}

TEST(Board, EveryControlStandsOnItsBoardAndTheLedgeKeepsItsOwn) {
    ui::Driver driver;
    std::vector<std::string> faults;
    for (const std::string& form : layout_test::allScreens()) {
        layout_test::withScreen(driver, form, [&](ui::Screen& screen) {
            layout_test::Picture picture = layout_test::readPicture(screen.picture);
            ASSERT_FALSE(picture.board.empty()) << form << ": no board in " << screen.picture;
            QSizeF client(screen.width / 15.0, screen.height / 15.0);
            EXPECT_NEAR(picture.size.width(), client.width(), 1.0) << form << " " << screen.picture;
            EXPECT_NEAR(picture.size.height(), client.height(), 1.0) << form << " " << screen.picture;
            for (const ui::Control* c : screen.controls()) {
                // The pane frames of the numbers screen are drawn round the
                // whole of each pane, ledge included.
                if (c->kind() == ui::Kind::Line) continue;
                for (const Extent& extent : extentsOf(form, *c)) {
                    QRectF inner = extent.rect.adjusted(0.5, 0.5, -0.5, -0.5);
                    std::string where = form + "." + c->name() +
                                        (extent.text.empty() ? "" : " showing \"" + extent.text + "\"") +
                                        " " + rectText(extent.rect);
                    if (isLedgeItem(*c)) {
                        if (areaOnBoard(inner, picture) > 0)
                            faults.push_back(where + " reaches onto the board");
                    } else if (areaOnBoard(inner, picture) < areaOf(inner) - 0.01) {
                        faults.push_back(where + " leaves the board");
                        break;
                    }
                }
            }
        });
    }
    std::string report;
    for (const std::string& f : faults) report += f + "\n";
    EXPECT_TRUE(faults.empty()) << report;
}

}  // namespace
