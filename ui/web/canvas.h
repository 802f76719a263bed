// The 2D context of the page's canvas, called straight from the program
// through page.js: a paint makes a few hundred calls, each one import with
// numbers and UTF-8 text.
#pragma once

#include <string_view>

namespace ui::web::canvas {

// Paints on the page's canvas from here on.
void begin();
void save();
void restore();
void setTransform(double a, double b, double c, double d, double e, double f);
void translate(double x, double y);
void scale(double x, double y);
void fillStyle(std::string_view css);
void strokeStyle(std::string_view css);
void lineWidth(double width);
void lineJoin(std::string_view join);
void lineCap(std::string_view cap);
void font(std::string_view css);
void textBaseline(std::string_view baseline);
void shadow(std::string_view css, double blur);
void fillRect(double x, double y, double width, double height);
void strokeRect(double x, double y, double width, double height);
void beginPath();
void closePath();
void rect(double x, double y, double width, double height);
void clip();
void fill();
void stroke();
void moveTo(double x, double y);
void lineTo(double x, double y);
void arc(double x, double y, double radius, double from, double to);
void arcTo(double x1, double y1, double x2, double y2, double radius);
void fillText(std::string_view text, double x, double y);
void strokeText(std::string_view text, double x, double y);
// A picture the page has made (see web_resources.h), by its asset id.
void drawPicture(std::string_view assetId, double x, double y, double width, double height);

}  // namespace ui::web::canvas
