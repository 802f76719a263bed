// The screens enlarged to the scales a classroom's screens give them: the
// board shows no line of another colour where nothing stands on it, the rods
// and base lines of an abacus come out alike, and letters keep clear of the
// frames and letters next to them.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "tests/layout/screens.h"
#include "ui/qt/screen_painter.h"
#include "ui/text_layout.h"

namespace {

// 1366×768, 1920×1080 and 1280×1024 full screen give about 1.36, 1.91 and
// 1.62; 150 % and 200 % desktops, 1.5 and 2.
const double kScales[] = {1.36, 1.5, 1.62, 1.91, 2.0};
const QColor kBoard(0x20, 0x7a, 0x70);

QImage paint(const ui::Screen& screen, double scale) {
    QImage image(int(std::ceil(screen.width / 15.0 * scale)), int(std::ceil(screen.height / 15.0 * scale)),
                 QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    ui::qt::paintScreen(painter, screen);
    return image;
}

// A background picture's size and where its board is: the rectangles it
// marks "board", apart from each other.
struct Picture {
    QSizeF size;
    std::vector<QRectF> board;
};

Picture readPicture(const std::string& assetId) {
    QFile file(QString(":/assets/%1.svg").arg(QString::fromStdString(assetId)));
    Picture picture;
    if (!file.open(QIODevice::ReadOnly)) return picture;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        auto number = [&](const char* name) { return xml.attributes().value(name).toDouble(); };
        if (xml.name() == u"svg") picture.size = QSizeF(number("width"), number("height"));
        if (xml.name() == u"rect" && xml.attributes().value("class") == u"board") {
            picture.board.emplace_back(number("x"), number("y"), number("width"), number("height"));
        }
    }
    return picture;
}

QRectF qRect(const ui::RectF& r) {
    return QRectF(r.x, r.y, r.width, r.height);
}

bool isBoard(QRgb pixel) {
    return std::abs(qRed(pixel) - kBoard.red()) <= 2 && std::abs(qGreen(pixel) - kBoard.green()) <= 2 &&
           std::abs(qBlue(pixel) - kBoard.blue()) <= 2;
}

// The board's bare pixels: its inside, away from its edges (where its
// outline and shadow are drawn) and from every control that stands on it.
QImage bareBoard(const ui::Screen& screen, const Picture& picture, QSize size, double scale) {
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.scale(scale, scale);
    QPainterPath board;
    for (const QRectF& part : picture.board) board.addRect(part);
    board = board.simplified();
    painter.fillPath(board, Qt::white);
    painter.strokePath(board, QPen(Qt::black, 8));
    for (const ui::Control* c : screen.controls()) {
        if (!c->visible) continue;
        if (c->kind() == ui::Kind::Line) {
            painter.setPen(QPen(Qt::black, c->borderWidth + 12, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(QLineF(c->x1 / 15.0, c->y1 / 15.0, c->x2 / 15.0, c->y2 / 15.0));
        } else {
            painter.fillRect(ui::qt::pixelRect(*c).adjusted(-6, -6, 6, 6), Qt::black);
        }
    }
    return mask;
}

TEST(Scales, TheBoardIsOfOneColourWhereNothingStandsOnIt) {
    ui::Driver driver;
    std::string report;
    for (const std::string& form : layout_test::allScreens()) {
        layout_test::withScreen(driver, form, [&](ui::Screen& screen) {
            Picture picture = readPicture(screen.picture);
            ASSERT_FALSE(picture.board.empty()) << form;
            for (double scale : kScales) {
                QImage image = paint(screen, scale);
                QImage bare = bareBoard(screen, picture, image.size(), scale);
                // A line across the board: a row where a good part of the
                // bare board has another colour. (The chalk box of the small
                // board stands a little over it, in a corner.)
                int shown = 0;
                for (int y = 0; y < image.height() && shown < 4; ++y) {
                    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                    const uchar* free = bare.constScanLine(y);
                    int bareCount = 0, differing = 0;
                    QRgb sample = 0;
                    for (int x = 0; x < image.width(); ++x) {
                        if (free[x] != 255) continue;
                        ++bareCount;
                        if (isBoard(line[x])) continue;
                        if (differing++ == 0) sample = line[x];
                    }
                    if (differing >= 20 && differing * 4 > bareCount) {
                        ++shown;
                        report += form + " at " + std::to_string(scale) + ": row " + std::to_string(y) +
                                  ", " + std::to_string(differing) + " of " + std::to_string(bareCount) +
                                  " pixels like " + QColor(sample).name().toStdString() + "\n";
                    }
                }
            }
        });
    }
    EXPECT_TRUE(report.empty()) << report;
}

// How wide a dark line is across a run of pixels: a pixel as dark as black
// counts whole, one half way to the board colour half.
double darkWidth(const QImage& image, QPoint from, QPoint step, int count) {
    double width = 0;
    for (int i = 0; i < count; ++i) {
        QColor pixel(image.pixel(from + i * step));
        width += std::clamp(1.0 - pixel.lightness() / double(kBoard.lightness()), 0.0, 1.0);
    }
    return width;
}

TEST(Scales, TheRodsAndTheBaseOfAnAbacusAreAlikeAndEvenAtEveryScale) {
    // The rods' x and the base's y, in pixels at 100 %; at load no bead
    // stands on a rod.
    struct Abacus {
        const char* form;
        double base;
    };
    const double rods[] = {280, 352, 424, 496};
    for (const Abacus& abacus : {Abacus{"Form15", 376}, Abacus{"Form17", 408}}) {
        ui::Driver driver;
        layout_test::withScreen(driver, abacus.form, [&](ui::Screen& screen) {
            for (double scale : {1.0, 1.36, 1.5, 1.62, 1.91, 2.0}) {
                QImage image = paint(screen, scale);
                std::string where = std::string(abacus.form) + " at " + std::to_string(scale);
                int y = int((abacus.base - 100) * scale);
                std::vector<double> widths;
                for (double x : rods) {
                    int left = int((x - 10) * scale);
                    widths.push_back(darkWidth(image, QPoint(left, y), QPoint(1, 0), int(20 * scale)));
                }
                for (double w : widths) {
                    EXPECT_NEAR(w, widths.front(), 0.05) << where << ": the rods differ in width";
                    EXPECT_NEAR(w, 2 * scale, 0.55) << where;
                }
                for (double x : {316.0, 388.0, 460.0}) {
                    int top = int((abacus.base - 7) * scale);
                    double w = darkWidth(image, QPoint(int(x * scale), top), QPoint(0, 1), int(14 * scale));
                    EXPECT_NEAR(w, std::round(3 * scale), 0.05) << where << ": the base at x " << x;
                }
            }
        });
    }
}

TEST(Scales, TheDigitsOfTheBuildingScreenStandClearOfTheWordBelow) {
    ui::Driver driver;
    layout_test::withScreen(driver, "Form17", [&](ui::Screen& screen) {
        ui::ScreenActions child = driver.on(screen);
        child.click("Label46");
        child.click("Image1");
        const ui::Control& word = *screen.control("Label52");
        ASSERT_FALSE(word.caption.empty());
        QRectF words;
        for (const ui::RectF& ink : ui::textInk(word, "QUATTROCENTOQUATTRO", word.font)) words |= qRect(ink);
        for (const char* name : {"Label50", "Label49", "Label48", "Label47"}) {
            const ui::Control& digitLabel = *screen.control(name);
            QRectF label = ui::qt::pixelRect(digitLabel);
            for (char digit = '0'; digit <= '9'; ++digit) {
                for (const ui::RectF& ink : ui::textInk(digitLabel, std::string(1, digit), digitLabel.font)) {
                    // Apart by more than the halo round the coloured digits.
                    EXPECT_GE(words.top() - ink.bottom(), 5.0) << name << " showing " << digit;
                    EXPECT_GE(ink.top(), label.top()) << name << " showing " << digit;
                }
            }
        }
    });
}

TEST(Scales, TheFrameOfAChosenRangeKeepsClearOfTheCaptionBelow) {
    ui::Driver driver;
    layout_test::withScreen(driver, "Form16", [&](ui::Screen& screen) {
        driver.on(screen).click("Label46");
        const ui::Control& chosen = *screen.control("Label46");
        const ui::Control& below = *screen.control("Label11");
        ASSERT_EQ(chosen.borderStyle, 1);
        QRectF frame = ui::qt::pixelRect(chosen).adjusted(-6, 0, 6, 0);
        QRectF letters;
        for (const ui::RectF& ink : ui::textInk(below, below.caption, below.font)) letters |= qRect(ink);
        double left = std::max(frame.left(), letters.left()),
               right = std::min(frame.right(), letters.right());
        ASSERT_LT(left, right) << "the caption below no longer reaches under the range";
        for (double scale : {1.0, 1.36, 1.5, 1.62, 1.91, 2.0}) {
            QImage image = paint(screen, scale);
            // The row of pixels just over the letters is bare board.
            int y = int(std::floor(letters.top() * scale)) - 1;
            for (int x = int(left * scale); x < int(right * scale); ++x) {
                ASSERT_TRUE(isBoard(image.pixel(x, y)))
                    << "at " << scale << ", pixel " << x << "," << y << " is "
                    << QColor(image.pixel(x, y)).name().toStdString();
            }
        }
    });
}

}  // namespace
