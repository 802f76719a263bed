/*
 * Forwards each drawing call to a page.js import of the same name, so the page's canvas 2D context
 * is driven one call at a time with plain numbers. Text goes across as a pointer and a byte count
 * rather than a terminated string, so any string_view can be passed as it is. The six styles set
 * from text share one import and are told apart by an integer, and fill and stroke of text share
 * another. In a paint, canvas_begin comes first; the transform, clip and styles then build up on
 * the context until restore pops them.
 */
#include "ui/web/canvas.h"

// The primitives, in page.js.
extern "C" {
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

namespace {

// The enumerators' order fixes the integer canvas_style receives: kFill is 0 and kTextBaseline is
// 5. Inserting or reordering one changes what every later number means to the import.
enum Style { kFill, kStroke, kFont, kLineJoin, kLineCap, kTextBaseline };

// The view's bytes and their count go across; an empty view sends length 0.
void style(Style which, std::string_view value) {
    canvas_style(which, value.data(), value.size());
}

}  // namespace

void begin() {
    canvas_begin();
}
// save pushes the context's transform, clip and styles, and restore pops them, so the calls must
// pair.
void save() {
    canvas_save();
}
void restore() {
    canvas_restore();
}
void beginPath() {
    canvas_beginPath();
}
void closePath() {
    canvas_closePath();
}
// Intersects the clip region with the current path; only a restore widens it again.
void clip() {
    canvas_clip();
}
void fill() {
    canvas_fill();
}
void stroke() {
    canvas_stroke();
}
// Replaces the whole matrix, whereas translate and scale multiply onto it. WebHost::paint sets the
// pixel ratio here once per paint and then stacks each window's offset and scale inside save and
// restore.
void setTransform(double a, double b, double c, double d, double e, double f) {
    canvas_setTransform(a, b, c, d, e, f);
}
void translate(double x, double y) {
    canvas_translate(x, y);
}
void scale(double x, double y) {
    canvas_scale(x, y);
}
void fillRect(double x, double y, double width, double height) {
    canvas_fillRect(x, y, width, height);
}
void strokeRect(double x, double y, double width, double height) {
    canvas_strokeRect(x, y, width, height);
}
void rect(double x, double y, double width, double height) {
    canvas_rect(x, y, width, height);
}
void moveTo(double x, double y) {
    canvas_moveTo(x, y);
}
void lineTo(double x, double y) {
    canvas_lineTo(x, y);
}
// The angles are forwarded unchanged; the canvas arc measures them in radians.
void arc(double x, double y, double radius, double from, double to) {
    canvas_arc(x, y, radius, from, to);
}
void arcTo(double x1, double y1, double x2, double y2, double radius) {
    canvas_arcTo(x1, y1, x2, y2, radius);
}
void lineWidth(double width) {
    canvas_lineWidth(width);
}
// WebHost::paint turns the shadow off by passing the colour "transparent", not a zero blur.
void shadow(std::string_view color, double blur) {
    canvas_shadow(color.data(), color.size(), blur);
}
void fillStyle(std::string_view css) {
    style(kFill, css);
}
void strokeStyle(std::string_view css) {
    style(kStroke, css);
}
void font(std::string_view css) {
    style(kFont, css);
}
void lineJoin(std::string_view join) {
    style(kLineJoin, join);
}
void lineCap(std::string_view cap) {
    style(kLineCap, cap);
}
void textBaseline(std::string_view baseline) {
    style(kTextBaseline, baseline);
}
// The integer argument picks fill (0) or stroke (1) in the shared text import.
void fillText(std::string_view text, double x, double y) {
    canvas_text(0, text.data(), text.size(), x, y);
}
void strokeText(std::string_view text, double x, double y) {
    canvas_text(1, text.data(), text.size(), x, y);
}
// The id is the asset id a picture was made under by page::makePicture.
void drawPicture(std::string_view assetId, double x, double y, double width, double height) {
    canvas_drawPicture(assetId.data(), assetId.size(), x, y, width, height);
}

}  // namespace ui::web::canvas
