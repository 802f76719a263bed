#include "ui/web/web_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "ui/screen.h"
#include "ui/text.h"
#include "ui/viewport.h"
#include "ui/web/web_resources.h"

namespace ui::web {

using emscripten::val;

namespace {

// The grey of a disabled text; its halo keeps it legible on the board.
constexpr Color kDisabledText = 0xc0c0c0;
// What lies behind the labels: every screen is a blackboard.
constexpr Color kBoard = kBoardGreen;
// The least contrast a text keeps with what is around it.
constexpr double kLeastContrast = 3.0;

double channel(Color c, int shift) {
    return ((c >> shift) & 0xff) / 255.0;
}

double relativeLuminance(Color c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(channel(c, 16)) + 0.7152 * linear(channel(c, 8)) + 0.0722 * linear(channel(c, 0));
}

RectF pixelRect(const Control& c) {
    return {c.left / kTwipsPerPixel, c.top / kTwipsPerPixel, c.width / kTwipsPerPixel,
            c.height / kTwipsPerPixel};
}

double alignedLeft(Align alignment, double left, double width, double textWidth) {
    switch (alignment) {
        case Align::Centre:
            return left + (width - textWidth) / 2;
        case Align::Right:
            return left + width - textWidth;
        case Align::Left:
            break;
    }
    return left;
}

}  // namespace

double contrastRatio(Color a, Color b) {
    double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string cssColor(Color color, double alpha) {
    char text[48];
    std::snprintf(text, sizeof text, "rgba(%u,%u,%u,%.3f)", (color >> 16) & 0xff, (color >> 8) & 0xff,
                  color & 0xff, alpha);
    return text;
}

const Painter::Metrics& Painter::metricsOf(const Font& font) {
    static std::map<std::string, Metrics> known;
    std::string css = cssFont(font);
    auto it = known.find(css);
    if (it == known.end()) {
        context_.set("font", css);
        val m = context_.call<val>("measureText", std::string("Hg"));
        Metrics metrics{css, m["fontBoundingBoxAscent"].as<double>(),
                        m["fontBoundingBoxDescent"].as<double>()};
        it = known.emplace(css, metrics).first;
    }
    return it->second;
}

void Painter::useFont(const Font& font) {
    context_.set("font", metricsOf(font).css);
}

double Painter::textWidth(const std::string& text, const Font& font) {
    useFont(font);
    return context_.call<val>("measureText", text)["width"].as<double>();
}

void Painter::clip(const RectF& rect) {
    context_.call<void>("beginPath");
    context_.call<void>("rect", rect.x, rect.y, rect.width, rect.height);
    context_.call<void>("clip");
}

void Painter::frame(const RectF& rect, const std::string& color) {
    context_.set("strokeStyle", color);
    context_.set("lineWidth", 1);
    context_.call<void>("strokeRect", rect.x + 0.5, rect.y + 0.5, rect.width - 1, rect.height - 1);
}

// A line of text, with a halo under it where its colour alone would not
// stand out from the background. The halo keeps the text's own hue.
void Painter::drawText(double x, double baseline, const std::string& text, Color color, Color background,
                       const Font& font) {
    useFont(font);
    if (contrastRatio(color, background) < kLeastContrast) {
        Color dark = 0x101818, light = kWhite;
        Color halo = contrastRatio(color, dark) >= contrastRatio(color, light) ? dark : light;
        double pixels = std::lround(font.size * 96.0 / 72.0);
        context_.set("lineWidth", std::max(2.0, pixels / 10.0));
        context_.set("lineJoin", std::string("round"));
        context_.set("strokeStyle", cssColor(halo));
        context_.call<void>("strokeText", text, x, baseline);
    }
    context_.set("fillStyle", cssColor(color));
    context_.call<void>("fillText", text, x, baseline);
}

void Painter::paintLabel(const Control& label) {
    RectF rect = pixelRect(label);
    const Metrics& metrics = metricsOf(label.font);
    Color color = label.enabled ? label.foreColor : kDisabledText;
    auto measure = [&](const std::string& s) { return textWidth(s, label.font); };
    context_.call<void>("save");
    clip(rect);
    double y = rect.y;
    RectF inked;
    for (const std::string& line : wrapCaption(label.caption, rect.width, measure)) {
        if (y >= rect.bottom()) break;
        double width = measure(line);
        double x = alignedLeft(label.alignment, rect.x, rect.width, width);
        drawText(x, y + metrics.ascent, line, color, kBoard, label.font);
        if (!line.empty()) {
            RectF ink{x, y, width, metrics.ascent + metrics.descent};
            if (inked.isEmpty()) {
                inked = ink;
            } else {
                double right = std::max(inked.right(), ink.right()),
                       bottom = std::max(inked.bottom(), ink.bottom());
                inked.x = std::min(inked.x, ink.x);
                inked.y = std::min(inked.y, ink.y);
                inked.width = right - inked.x;
                inked.height = bottom - inked.y;
            }
        }
        y += metrics.ascent + metrics.descent;
    }
    context_.call<void>("restore");
    // The hover frame leaves a little air around the letters.
    if (label.borderStyle == 1) {
        RectF frameRect = rect;
        if (!inked.isEmpty()) {
            double left = std::max(rect.x, inked.x - 4), right = std::min(rect.right(), inked.right() + 4);
            frameRect.x = std::min(frameRect.x, left);
            frameRect.width = std::max(rect.right(), right) - frameRect.x;
        }
        frame({frameRect.x - 2, frameRect.y - 2, frameRect.width + 4, frameRect.height + 4},
              cssColor(label.foreColor));
    }
}

// An answer box stands out from the board: a lighter fill and a chalk-white
// outline, fainter while it takes no input.
void Painter::paintTextBox(const Control& box, bool caretOn) {
    RectF rect = pixelRect(box);
    Color fill = box.backColor;
    bool open = box.enabled && !box.locked;
    if (box.borderStyle == 1 && open) {
        auto lighter = [&](int shift) {
            return static_cast<Color>(std::lround((channel(fill, shift) * 0.88 + 0.12) * 255)) << shift;
        };
        fill = lighter(16) | lighter(8) | lighter(0);
    }
    context_.set("fillStyle", cssColor(fill));
    context_.call<void>("fillRect", rect.x, rect.y, rect.width, rect.height);
    if (box.borderStyle == 1) frame(rect, cssColor(kWhite, open ? 215 / 255.0 : 120 / 255.0));

    const Metrics& metrics = metricsOf(box.font);
    double width = textWidth(box.caption, box.font);
    RectF inner{rect.x + 3, rect.y + 1, rect.width - 6, rect.height - 2};
    double left = alignedLeft(box.alignment, inner.x, inner.width, width);
    double height = metrics.ascent + metrics.descent;
    double top = inner.y + (inner.height - height) / 2;
    Color color = box.enabled ? box.foreColor : kDisabledText;
    context_.call<void>("save");
    clip(rect);
    drawText(left, top + metrics.ascent, box.caption, color, fill, box.font);
    if (caretOn && box.screen().focused() == &box && box.isLive() && !box.locked) {
        std::string before = box.caption.substr(0, byteOffset(box.caption, box.caret()));
        double x = std::round(left + textWidth(before, box.font)) - 1;
        Color caretColor = contrastRatio(color, fill) >= kLeastContrast ? color : kWhite;
        context_.set("fillStyle", cssColor(caretColor, 220 / 255.0));
        context_.call<void>("fillRect", x, top, 2, height);
    }
    context_.call<void>("restore");
}

void Painter::paintImage(const Control& image) {
    RectF rect = pixelRect(image);
    val picture = web::picture(image.picture);
    if (!picture.isUndefined()) {
        if (image.stretch) {
            context_.call<void>("drawImage", picture, rect.x, rect.y, rect.width, rect.height);
        } else {
            SizeF size = pictureSize(image.picture);
            context_.call<void>("save");
            clip(rect);
            context_.call<void>("drawImage", picture, rect.x, rect.y, size.width, size.height);
            context_.call<void>("restore");
        }
    }
    if (image.borderStyle == 1)
        frame({rect.x - 3, rect.y - 3, rect.width + 6, rect.height + 6}, cssColor(kWhite));
}

void Painter::paintShape(const Control& shape) {
    RectF r = pixelRect(shape);
    RectF rect{r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1};
    context_.set("strokeStyle", cssColor(shape.borderColor));
    context_.set("fillStyle", cssColor(shape.fillColor));
    context_.set("lineWidth", 1);
    context_.call<void>("beginPath");
    if (shape.geometry == Geometry::Circle) {
        double side = std::min(rect.width, rect.height);
        PointF centre = rect.centre();
        context_.call<void>("arc", centre.x, centre.y, side / 2, 0, 2 * M_PI);
    } else {
        context_.call<void>("rect", rect.x, rect.y, rect.width, rect.height);
    }
    context_.call<void>("fill");
    context_.call<void>("stroke");
}

void Painter::paintLine(const Control& line) {
    context_.set("strokeStyle", cssColor(line.borderColor));
    context_.set("lineWidth", line.borderWidth);
    context_.set("lineCap", std::string("butt"));
    context_.call<void>("beginPath");
    context_.call<void>("moveTo", line.x1 / kTwipsPerPixel, line.y1 / kTwipsPerPixel);
    context_.call<void>("lineTo", line.x2 / kTwipsPerPixel, line.y2 / kTwipsPerPixel);
    context_.call<void>("stroke");
}

void Painter::paintScreen(const Screen& screen, bool caretOn) {
    RectF client{0, 0, screen.width / kTwipsPerPixel, screen.height / kTwipsPerPixel};
    context_.call<void>("save");
    clip(client);
    val background = screen.picture.empty() ? val::undefined() : picture(screen.picture);
    if (background.isUndefined()) {
        context_.set("fillStyle", cssColor(screen.backColor));
        context_.call<void>("fillRect", client.x, client.y, client.width, client.height);
    } else {
        context_.call<void>("drawImage", background, client.x, client.y, client.width, client.height);
    }
    context_.set("textBaseline", std::string("alphabetic"));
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
    context_.call<void>("restore");
}

}  // namespace ui::web
