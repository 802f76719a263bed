#include "ui/qt/screen_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>

#include "ui/keyboard_navigation.h"
#include "ui/look.h"
#include "ui/qt/resources.h"
#include "ui/screen.h"
#include "ui/text_layout.h"

namespace ui::qt {

namespace {

constexpr double kTwipsPerPixel = 15.0;

// A line of text, with the halo the model asks for under it.
void drawText(QPainter& painter, QPointF baseline, const Font& font, const std::string& text, Color color,
              Color background) {
    if (std::optional<Color> halo = haloFor(color, background)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.strokePath(textPath(font, text, baseline), QPen(colorOf(*halo), haloWidth(fontFor(font)),
                                                                Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.restore();
    }
    painter.setPen(colorOf(color));
    drawSetText(painter, font, text, baseline);
}

void drawFrame(QPainter& painter, const QRectF& rect, const QColor& color) {
    painter.save();
    painter.setPen(QPen(color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

void paintLabel(QPainter& painter, const Control& label) {
    painter.save();
    painter.setClipRect(pixelRect(label));
    for (const PlacedLine& line : shownLines(label)) {
        drawText(painter, QPointF(line.x, line.baseline), label.font, line.text, textColor(label),
                 kBehindLabels);
    }
    painter.restore();
    if (label.borderStyle == 1) drawFrame(painter, qRect(labelFrame(label)), colorOf(label.foreColor));
}

void paintTextBox(QPainter& painter, const Control& box, bool caretOn) {
    QRectF rect = pixelRect(box);
    Color fill = boxFill(box);
    painter.fillRect(rect, colorOf(fill));
    if (std::optional<Paint> outline = boxOutline(box)) drawFrame(painter, rect, colorOf(*outline));

    BoxLine line = boxLine(box, box.caption, box.font);
    painter.save();
    painter.setClipRect(rect);
    drawText(painter, QPointF(line.x, line.baseline), box.font, box.caption, textColor(box), fill);
    if (caretOn) {
        QRectF caret = caretRect(box);
        if (!caret.isEmpty()) painter.fillRect(caret, colorOf(caretPaint(textColor(box), fill)));
    }
    painter.restore();
}

void paintImage(QPainter& painter, const Control& image) {
    QRectF rect = pixelRect(image);
    if (image.stretch) {
        drawPicture(painter, image.picture, rect);
    } else {
        QSize size = pictureSize(image.picture);
        painter.save();
        painter.setClipRect(rect);
        drawPicture(painter, image.picture, QRectF(rect.topLeft(), QSizeF(size)));
        painter.restore();
    }
    if (image.borderStyle == 1) drawFrame(painter, rect.adjusted(-3, -3, 3, 3), Qt::white);
}

// Laid over a disc, it gives the disc the look of the bead pictures.
constexpr const char* kBeadShine = "bead-shine";

void paintShape(QPainter& painter, const Control& shape) {
    QRectF rect = pixelRect(shape).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colorOf(shape.borderColor), 1));
    painter.setBrush(colorOf(shape.fillColor));
    if (shape.geometry == Geometry::Circle) {
        double side = std::min(rect.width(), rect.height());
        QRectF disc(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
        painter.drawEllipse(disc);
        // The discs are the beads of an abacus: they get the shadow and the
        // highlight of the bead pictures, so that every abacus looks alike.
        drawPicture(painter, kBeadShine, disc.adjusted(-0.5, -0.5, 0.5, 0.5));
    } else {
        painter.drawRect(rect);
    }
    painter.restore();
}

// An upright or level line enlarged by any scale is drawn a whole number of
// device pixels wide, its edges on pixel boundaries: the rods of an abacus
// then come out alike, where a fraction of a pixel would make one 2 and the
// next 3 pixels wide. Square ends close the corners where two lines meet.
void paintLine(QPainter& painter, const Control& line) {
    QLineF l(line.x1 / kTwipsPerPixel, line.y1 / kTwipsPerPixel, line.x2 / kTwipsPerPixel,
             line.y2 / kTwipsPerPixel);
    double width = line.borderWidth;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // From the line's pixels to the device's, a high-density screen included.
    QTransform t = painter.deviceTransform();
    bool upright = l.x1() == l.x2(), level = l.y1() == l.y2();
    if (t.type() <= QTransform::TxScale && (upright || level) && t.map(l).length() >= 1) {
        double across = upright ? t.m11() : t.m22();
        double pixels = std::max(1.0, std::round(width * across));
        auto snapped = [&](double centre) { return std::round(centre - pixels / 2) + pixels / 2; };
        QLineF d = t.map(l);
        if (upright) {
            double x = snapped(d.x1());
            d = QLineF(x, std::round(d.y1()), x, std::round(d.y2()));
        } else {
            double y = snapped(d.y1());
            d = QLineF(std::round(d.x1()), y, std::round(d.x2()), y);
        }
        // Drawn in device pixels; the ends reach half the width past the end
        // points, in whole pixels too.
        painter.setWorldTransform(t.inverted() * painter.worldTransform());
        painter.setPen(QPen(colorOf(line.borderColor), pixels, Qt::SolidLine, Qt::FlatCap));
        double half = std::round(pixels / 2);
        QPointF along = (d.p2() - d.p1()) / d.length() * half;
        painter.drawLine(QLineF(d.p1() - along, d.p2() + along));
    } else {
        painter.setPen(QPen(colorOf(line.borderColor), width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(l);
    }
    painter.restore();
}

}  // namespace

QRectF pixelRect(const Control& c) {
    return qRect(ui::controlRect(c));
}

QRectF caretRect(const Control& box) {
    return qRect(ui::caretBar(box));
}

static void paintHighlight(QPainter& painter, const Screen& screen) {
    std::optional<HighlightLook> look = highlightLook(screen);
    if (!look) return;
    QRectF r(look->frame.x, look->frame.y, look->frame.width, look->frame.height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colorOf(look->edge), look->edgeWidth));
    painter.drawRect(r);
    painter.setPen(QPen(colorOf(look->colour), look->width));
    painter.drawRect(r);
    painter.restore();
}

void paintScreen(QPainter& painter, const Screen& screen, bool caretOn) {
    QRectF client(0, 0, screen.width / kTwipsPerPixel, screen.height / kTwipsPerPixel);
    // The pictures are opaque and made for the client area: where there is
    // one, the back colour does not show.
    if (screen.picture.empty() || !picture(screen.picture)) {
        painter.fillRect(client, colorOf(screen.backColor));
    } else {
        drawPicture(painter, screen.picture, client);
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Control* c : screen.controls()) {
        if (!c->visible) continue;
        switch (c->kind()) {
            case Kind::Label:
                paintLabel(painter, *c);
                break;
            case Kind::Image:
                paintImage(painter, *c);
                break;
            case Kind::Shape:
                paintShape(painter, *c);
                break;
            case Kind::Line:
                paintLine(painter, *c);
                break;
            case Kind::TextBox:
                break;
        }
    }
    for (const Control* c : screen.controls()) {
        if (c->visible && c->kind() == Kind::TextBox) paintTextBox(painter, *c, caretOn);
    }
    paintHighlight(painter, screen);
}

}  // namespace ui::qt
