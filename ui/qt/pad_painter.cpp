/*
 * Paints the key pad in screen pixels: first the show/hide button, then each laid-out key's face,
 * tinted blue while it is the held key, with its label or, for an empty label, a left arrow.
 * Nothing is drawn while the pad has no button, and the painter's state is restored afterwards.
 */
#include "ui/qt/pad_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include "ui/qt/resources.h"
#include "ui/text_layout.h"

namespace ui::qt {

namespace {

const QColor kKeyFace(0xf2, 0xf2, 0xea);
const QColor kKeyHeld(0xb0, 0xc8, 0xe8);
const QColor kKeyEdge(0x90, 0x90, 0x88);
const QColor kInk(0x20, 0x20, 0x20);
const QColor kButtonOff(0x4a, 0x4a, 0x4a);
const QColor kButtonOn(0x2f, 0x6f, 0xc0);

QRectF rectOf(const RectF& r) {
    return QRectF(r.x, r.y, r.width, r.height);
}

void drawFace(QPainter& painter, const QRectF& place, const QColor& face) {
    // For a 48-pixel-wide key, the corners round by 6 and the edge pen is 1 pixel, its width/48
    // floor.
    double round = place.width() / 8;
    painter.setPen(QPen(kKeyEdge, std::max(1.0, place.width() / 48)));
    painter.setBrush(face);
    // Insetting by half a pixel keeps the edge stroke inside the key's place.
    painter.drawRoundedRect(place.adjusted(0.5, 0.5, -0.5, -0.5), round, round);
}

// Backspace: an arrow pointing left, as on the keyboard.
void drawBackspace(QPainter& painter, const QRectF& place) {
    double w = place.width(), h = place.height();
    QPointF c = place.center();
    QPainterPath arrow;
    // Every point is an offset from the key's centre in fractions of its size: the tip sits 0.30
    // of the width to the left, and the shaft is 0.14 of the height thick.
    arrow.moveTo(c.x() - w * 0.30, c.y());
    arrow.lineTo(c.x() - w * 0.08, c.y() - h * 0.18);
    arrow.lineTo(c.x() - w * 0.08, c.y() - h * 0.07);
    arrow.lineTo(c.x() + w * 0.28, c.y() - h * 0.07);
    arrow.lineTo(c.x() + w * 0.28, c.y() + h * 0.07);
    arrow.lineTo(c.x() - w * 0.08, c.y() + h * 0.07);
    arrow.lineTo(c.x() - w * 0.08, c.y() + h * 0.18);
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawPath(arrow);
}

void drawLabel(QPainter& painter, const QRectF& place, const std::string& label) {
    // Half the key high, in points at 96 dots per inch.
    Font font{"MS Sans Serif", place.height() * 0.5 * 0.75, true};
    RectF ink = inkRect(fontFor(font), label);
    PointF centre = ink.centre();
    // Centring the measured ink rather than the text's advance box keeps digits and letters
    // visually centred; the baseline is the key's centre minus the ink's centre.
    QPointF baseline(place.center().x() - centre.x, place.center().y() - centre.y);
    painter.setPen(kInk);
    drawSetText(painter, font, label, baseline);
}

// The button: a small keyboard, lit while the pad shows.
void drawButton(QPainter& painter, const QRectF& place, bool shown) {
    double round = place.width() / 8;
    painter.setPen(QPen(QColor(0xd0, 0xd0, 0xd0), std::max(1.0, place.width() / 32)));
    painter.setBrush(shown ? kButtonOn : kButtonOff);
    painter.drawRoundedRect(place.adjusted(1, 1, -1, -1), round, round);
    // The keyboard drawing takes 64 % of the button's width and 42 % of its height, centred.
    QRectF board(0, 0, place.width() * 0.64, place.height() * 0.42);
    board.moveCenter(place.center());
    painter.setPen(QPen(Qt::white, std::max(1.0, place.width() / 40)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(board, board.height() / 8, board.height() / 8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // A 5 by 4 grid of cells spaces two rows of four small keys and a wide bar beneath them.
    double cellW = board.width() / 5, cellH = board.height() / 4;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            painter.drawRect(QRectF(board.x() + cellW * (0.6 + column), board.y() + cellH * (0.6 + row * 1.1),
                                    cellW * 0.6, cellH * 0.6));
        }
    }
    painter.drawRect(QRectF(board.x() + cellW * 1.6, board.y() + cellH * 2.8, cellW * 1.8, cellH * 0.5));
}

}  // namespace

void paintPad(QPainter& painter, const KeyPad& pad, const std::optional<PadKey>& held) {
    std::optional<RectF> button = pad.button();
    // With no button place there is no pad to paint, and the painter is left untouched.
    if (!button) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawButton(painter, rectOf(*button), pad.shown());
    for (const PadKey& key : pad.layout()) {
        QRectF place = rectOf(key.place);
        // The held key is matched by code, since the held copy and the layout entry are separate
        // values.
        drawFace(painter, place, held && held->code == key.code ? kKeyHeld : kKeyFace);
        // The key with an empty label is drawn as the backspace arrow.
        if (key.label.empty()) {
            drawBackspace(painter, place);
        } else {
            drawLabel(painter, place, std::string(key.label));
        }
    }
    painter.restore();
}

}  // namespace ui::qt
