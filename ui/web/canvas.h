// The 2D context of the page's canvas, called straight from the program
// through page.js: a paint makes a few hundred calls, each one import with
// numbers and UTF-8 text.
#pragma once

#include <cstddef>
#include <string_view>

extern "C" {
// Paints on the page's canvas from here on.
void canvas_begin();
void canvas_save();
void canvas_restore();
void canvas_beginPath();
void canvas_closePath();
void canvas_clip();
void canvas_fill();
void canvas_stroke();
void canvas_setTransform(double a, double b, double c, double d, double e, double f);
void canvas_translate(double x, double y);
void canvas_scale(double x, double y);
void canvas_fillRect(double x, double y, double width, double height);
void canvas_strokeRect(double x, double y, double width, double height);
void canvas_rect(double x, double y, double width, double height);
void canvas_moveTo(double x, double y);
void canvas_lineTo(double x, double y);
void canvas_arc(double x, double y, double radius, double from, double to);
void canvas_arcTo(double x1, double y1, double x2, double y2, double radius);
void canvas_lineWidth(double width);
void canvas_shadow(const char* color, std::size_t length, double blur);
void canvas_style(int which, const char* value, std::size_t length);
void canvas_text(int stroke, const char* text, std::size_t length, double x, double y);
void canvas_drawPicture(const char* id, std::size_t length, double x, double y, double width, double height);
}

namespace ui::web::canvas {

// The context's styles set from text.
enum Style { kFill, kStroke, kFont, kLineJoin, kLineCap, kTextBaseline };

inline void style(Style which, std::string_view value) {
    canvas_style(which, value.data(), value.size());
}

inline void shadow(std::string_view color, double blur) {
    canvas_shadow(color.data(), color.size(), blur);
}

inline void fillText(std::string_view text, double x, double y) {
    canvas_text(0, text.data(), text.size(), x, y);
}

inline void strokeText(std::string_view text, double x, double y) {
    canvas_text(1, text.data(), text.size(), x, y);
}

// A picture the page has made (see web_resources.h), by its asset id.
inline void drawPicture(std::string_view assetId, double x, double y, double width, double height) {
    canvas_drawPicture(assetId.data(), assetId.size(), x, y, width, height);
}

}  // namespace ui::web::canvas
