/*
 * Turns the model's screens and the key pad into calls on the canvas 2D context through the
 * canvas.h wrappers, and writes the numbers and colours those calls take as CSS text. paintScreen
 * clips to the screen's client area, lays down the back colour or the stretched background
 * picture, paints the visible controls in their stacking order, then every visible text box in a
 * second pass, and last the keyboard highlight frame. Painters that clip wrap the clip in save and
 * restore so it ends with them. paintPad draws the pad's button as a small keyboard glyph, then
 * each key, the held one in its own fill.
 */
#include "ui/web/web_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "ui/keyboard_navigation.h"
#include "ui/look.h"
#include "ui/screen.h"
#include "ui/text_layout.h"
#include "ui/viewport.h"
#include "ui/web/canvas.h"
#include "ui/web/web_resources.h"

namespace ui::web {

// Written by hand, not through printf: the first paint then needs none of
// printf's code, which the browser would compile for it.
std::string cssNumber(double value) {
    // Rounding to whole thousandths first lets the sign, whole part and fraction all come from
    // integers: -2.5 gives -2500, so "-", then 2500 / 1000 = "2", then 2500 % 1000 = 500. A value
    // such as -0.0004 rounds to 0 and so prints "0", with no minus sign.
    long long thousandths = std::llround(value * 1000);
    std::string text = thousandths < 0 ? "-" : "";
    unsigned long long whole = static_cast<unsigned long long>(std::llabs(thousandths));
    text += std::to_string(whole / 1000);
    // A zero fraction leaves the decimal point out, so 3.0 prints as "3".
    if (unsigned long long fraction = whole % 1000) {
        // Adding 1000 and dropping the leading 1 pads the fraction to three digits, 50 giving
        // "050"; trimming the trailing zeros then gives "05", so 0.05 prints as "0.05" and 500
        // prints as ".5".
        std::string digits = std::to_string(fraction + 1000).substr(1);
        text += "." + digits.substr(0, digits.find_last_not_of('0') + 1);
    }
    return text;
}

std::string cssPixels(double value) {
    return cssNumber(value) + "px";
}

// Reads the colour as 0xRRGGBB in its low 24 bits and ignores any higher bits: 0x2f6fc0 gives
// "rgba(47,111,192,1)".
std::string cssColor(Color color, double alpha) {
    return "rgba(" + std::to_string((color >> 16) & 0xff) + "," + std::to_string((color >> 8) & 0xff) + "," +
           std::to_string(color & 0xff) + "," + cssNumber(alpha) + ")";
}

std::string cssPaint(const Paint& paint) {
    // Paint alpha runs from 0 to 255 and CSS alpha from 0 to 1, so 128 becomes 0.50196, written as
    // "0.502".
    return cssColor(paint.color, paint.alpha / 255.0);
}

void Painter::useFont(const Font& font) {
    canvas::style(canvas::kFont, cssFont(font));
}

void Painter::clip(const RectF& rect) {
    // Starting a new path drops any path left from earlier calls; the clip then narrows the
    // current clip, which only a later canvas_restore undoes.
    canvas_beginPath();
    canvas_rect(rect.x, rect.y, rect.width, rect.height);
    canvas_clip();
}

void Painter::frame(const RectF& rect, const std::string& color) {
    canvas::style(canvas::kStroke, color);
    canvas_lineWidth(1);
    // The half-pixel offset and one-pixel shrink put the 1-wide stroke on pixel centres, so it
    // fills exactly the outer ring of pixels: a rect at 10 with width 20 strokes from 10.5 to
    // 29.5, covering pixels 10 to 29.
    canvas_strokeRect(rect.x + 0.5, rect.y + 0.5, rect.width - 1, rect.height - 1);
}

// A line of text, with a halo under it where its colour alone would not
// stand out from the background.
void Painter::drawText(double x, double baseline, const std::string& text, Color color, Color background,
                       const Font& font) {
    useFont(font);
    // The halo is stroked before the fill so the glyphs sit on top of it; the round join keeps the
    // wide stroke from spiking at sharp glyph corners.
    if (std::optional<Color> halo = haloFor(color, background)) {
        canvas_lineWidth(haloWidth(fontFor(font)));
        canvas::style(canvas::kLineJoin, "round");
        canvas::style(canvas::kStroke, cssColor(*halo));
        canvas::strokeText(text, x, baseline);
    }
    canvas::style(canvas::kFill, cssColor(color));
    canvas::fillText(text, x, baseline);
}

void Painter::paintLabel(const Control& label) {
    RectF rect = controlRect(label);
    // Save and restore confine the clip to this label, and the frame is drawn after the restore so
    // the clip does not cut it.
    canvas_save();
    clip(rect);
    for (const PlacedLine& line : shownLines(label)) {
        drawText(line.x, line.baseline, line.text, textColor(label), kBehindLabels, label.font);
    }
    canvas_restore();
    if (label.borderStyle == 1) frame(labelFrame(label), cssColor(label.foreColor));
}

void Painter::paintTextBox(const Control& box, bool caretOn) {
    RectF rect = controlRect(box);
    // The box's own fill is handed to drawText as the background, so the halo test compares the
    // text with the colour actually behind it.
    Color fill = boxFill(box);
    canvas::style(canvas::kFill, cssColor(fill));
    canvas_fillRect(rect.x, rect.y, rect.width, rect.height);
    if (std::optional<Paint> outline = boxOutline(box)) frame(rect, cssPaint(*outline));
    BoxLine line = boxLine(box, box.caption, box.font);
    Color color = textColor(box);
    canvas_save();
    clip(rect);
    drawText(line.x, line.baseline, box.caption, color, fill, box.font);
    // The caret is drawn only in its visible phase and only when caretBar gives a non-empty bar.
    if (caretOn) {
        RectF caret = caretBar(box);
        if (!caret.isEmpty()) {
            canvas::style(canvas::kFill, cssPaint(caretPaint(color, fill)));
            canvas_fillRect(caret.x, caret.y, caret.width, caret.height);
        }
    }
    canvas_restore();
}

void Painter::paintImage(const Control& image) {
    RectF rect = controlRect(image);
    // Until the picture is ready nothing of it is drawn, though the border still is; stretched
    // pictures are scaled to the control, others keep their own size from the top-left corner,
    // clipped to the control.
    if (pictureReady(image.picture)) {
        if (image.stretch) {
            canvas::drawPicture(image.picture, rect.x, rect.y, rect.width, rect.height);
        } else {
            SizeF size = pictureSize(image.picture);
            canvas_save();
            clip(rect);
            canvas::drawPicture(image.picture, rect.x, rect.y, size.width, size.height);
            canvas_restore();
        }
    }
    if (image.borderStyle == 1)
        frame({rect.x - 3, rect.y - 3, rect.width + 6, rect.height + 6}, cssColor(kWhite));
}

void Painter::paintShape(const Control& shape) {
    RectF r = controlRect(shape);
    // The same half-pixel inset as frame, so the 1-wide outline covers whole pixels.
    RectF rect{r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1};
    canvas::style(canvas::kStroke, cssColor(shape.borderColor));
    canvas::style(canvas::kFill, cssColor(shape.fillColor));
    canvas_lineWidth(1);
    canvas_beginPath();
    if (shape.geometry == Geometry::Circle) {
        // Using the shorter side as the diameter keeps a true circle, centred, inside a rect that
        // is not square.
        double side = std::min(rect.width, rect.height);
        PointF centre = rect.centre();
        canvas_arc(centre.x, centre.y, side / 2, 0, 2 * M_PI);
    } else {
        canvas_rect(rect.x, rect.y, rect.width, rect.height);
    }
    // Fill before stroke, so the border lies over the fill's edge.
    canvas_fill();
    canvas_stroke();
}

void Painter::paintLine(const Control& line) {
    canvas::style(canvas::kStroke, cssColor(line.borderColor));
    canvas_lineWidth(line.borderWidth);
    canvas::style(canvas::kLineCap, "butt");
    canvas_beginPath();
    // Line ends are kept in twips and divided down to pixels; the butt cap set above makes the
    // line stop at those ends.
    canvas_moveTo(line.x1 / kTwipsPerPixel, line.y1 / kTwipsPerPixel);
    canvas_lineTo(line.x2 / kTwipsPerPixel, line.y2 / kTwipsPerPixel);
    canvas_stroke();
}

void Painter::paintScreen(const Screen& screen, bool caretOn) {
    // The screen's size is in twips; the clip keeps every control inside the client area.
    RectF client{0, 0, screen.width / kTwipsPerPixel, screen.height / kTwipsPerPixel};
    canvas_save();
    clip(client);
    if (!pictureReady(screen.picture)) {
        canvas::style(canvas::kFill, cssColor(screen.backColor));
        canvas_fillRect(client.x, client.y, client.width, client.height);
    } else {
        canvas::drawPicture(screen.picture, client.x, client.y, client.width, client.height);
    }
    // Alphabetic baseline, so the baseline values from the text layout put the glyph baselines
    // there.
    canvas::style(canvas::kTextBaseline, "alphabetic");
    // Text boxes are skipped in this pass and painted in the next, so they end up above every
    // other kind of control whatever the stacking order.
    for (const Control* c : screen.controls()) {
        if (!c->visible) continue;
        switch (c->kind()) {
            case Kind::Label:
                paintLabel(*c);
                break;
            case Kind::Image:
                paintImage(*c);
                break;
            case Kind::Shape:
                paintShape(*c);
                break;
            case Kind::Line:
                paintLine(*c);
                break;
            case Kind::TextBox:
                break;
        }
    }
    for (const Control* c : screen.controls()) {
        if (c->visible && c->kind() == Kind::TextBox) paintTextBox(*c, caretOn);
    }
    // The edge is stroked first at its own width and the colour second over the same rectangle, so
    // wherever the edge is the wider one it shows on both sides of the coloured line.
    if (std::optional<HighlightLook> look = highlightLook(screen)) {
        const RectF& r = look->frame;
        for (auto [colour, width] :
             {std::pair{look->edge, look->edgeWidth}, std::pair{look->colour, look->width}}) {
            canvas::style(canvas::kStroke, cssColor(colour));
            canvas_lineWidth(width);
            canvas_strokeRect(r.x, r.y, r.width, r.height);
        }
    }
    canvas_restore();
}

namespace {

void roundedRect(const RectF& r, double round) {
    canvas_beginPath();
    // Starts one radius along the top edge and rounds each corner with arcTo, going clockwise.
    canvas_moveTo(r.x + round, r.y);
    canvas_arcTo(r.right(), r.y, r.right(), r.bottom(), round);
    canvas_arcTo(r.right(), r.bottom(), r.x, r.bottom(), round);
    canvas_arcTo(r.x, r.bottom(), r.x, r.y, round);
    canvas_arcTo(r.x, r.y, r.right(), r.y, round);
    canvas_closePath();
}

}  // namespace

void Painter::paintPad(const KeyPad& pad, const std::optional<PadKey>& held) {
    std::optional<RectF> button = pad.button();
    // With no button, neither the button nor any key is drawn.
    if (!button) return;
    canvas_save();
    // The button: a small keyboard, lit while the pad shows.
    RectF b{button->x + 1, button->y + 1, button->width - 2, button->height - 2};
    roundedRect(b, b.width / 8);
    canvas::style(canvas::kFill, cssColor(pad.shown() ? 0x2f6fc0 : 0x4a4a4a));
    canvas_fill();
    canvas::style(canvas::kStroke, cssColor(0xd0d0d0));
    canvas_lineWidth(std::max(1.0, b.width / 32));
    canvas_stroke();
    // The keyboard glyph's board is 64% by 42% of the button, split into cells of a fifth by a
    // quarter: a 40-pixel button gives a 25.6-pixel board with 5.12-pixel cells, holding two rows
    // of four keys and a wider bar below them.
    double bw = b.width * 0.64, bh = b.height * 0.42;
    RectF board{b.centre().x - bw / 2, b.centre().y - bh / 2, bw, bh};
    canvas::style(canvas::kFill, cssColor(kWhite));
    double cellW = board.width / 5, cellH = board.height / 4;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            canvas_fillRect(board.x + cellW * (0.6 + column), board.y + cellH * (0.6 + row * 1.1),
                            cellW * 0.6, cellH * 0.6);
        }
    }
    canvas_fillRect(board.x + cellW * 1.6, board.y + cellH * 2.8, cellW * 1.8, cellH * 0.5);
    canvas::style(canvas::kStroke, cssColor(kWhite));
    canvas_lineWidth(std::max(1.0, b.width / 40));
    roundedRect(board, board.height / 8);
    canvas_stroke();
    // The keys.
    for (const PadKey& key : pad.layout()) {
        const RectF& r = key.place;
        roundedRect({r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1}, r.width / 8);
        // The held key is found by its code, not by its place.
        canvas::style(canvas::kFill, cssColor(held && held->code == key.code ? 0xb0c8e8 : 0xf2f2ea));
        canvas_fill();
        canvas::style(canvas::kStroke, cssColor(0x909088));
        canvas_lineWidth(std::max(1.0, r.width / 48));
        canvas_stroke();
        PointF c = r.centre();
        canvas::style(canvas::kFill, cssColor(0x202020));
        // A key with an empty label is drawn as the backspace arrow instead of as text.
        if (key.label.empty()) {
            // Backspace: an arrow pointing left, as on the keyboard.
            double w = r.width, h = r.height;
            canvas_beginPath();
            canvas_moveTo(c.x - w * 0.30, c.y);
            canvas_lineTo(c.x - w * 0.08, c.y - h * 0.18);
            canvas_lineTo(c.x - w * 0.08, c.y - h * 0.07);
            canvas_lineTo(c.x + w * 0.28, c.y - h * 0.07);
            canvas_lineTo(c.x + w * 0.28, c.y + h * 0.07);
            canvas_lineTo(c.x - w * 0.08, c.y + h * 0.07);
            canvas_lineTo(c.x - w * 0.08, c.y + h * 0.18);
            canvas_closePath();
            canvas_fill();
        } else {
            // Half the key high, centred by its ink.
            Font font{"MS Sans Serif", r.height * 0.5 * 0.75, true};
            std::string label(key.label);
            // Subtracting the ink's centre from the key's centre puts the centre of the drawn
            // glyphs, not of their advance box, on the key's centre.
            PointF ink = inkRect(fontFor(font), label).centre();
            useFont(font);
            canvas::fillText(label, c.x - ink.x, c.y - ink.y);
        }
    }
    // Undoes every style and path the pad set, so the pad leaves the context as it found it.
    canvas_restore();
}

}  // namespace ui::web
