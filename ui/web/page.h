// The page around the canvas, called straight from the program through
// page.js: its events, its size, its timers, and the fonts and pictures it
// makes from the program's memory. What the first paint needs goes this
// way; the rest of the binding uses emscripten::val.
#pragma once

#include <cstddef>
#include <string_view>

#include "ui/geometry.h"

namespace ui::web::page {

// The page's events go to the program's handlers from here on, and the
// caret ticks.
void listen(int caretMs);
SizeF windowSize();
double pixelRatio();
bool fullScreen();
// The canvas's size in window pixels, with as many of its own per window
// pixel as the display has; the elements over it take the same size.
void sizeCanvas(SizeF size, double pixelRatio);
// The page's look full screen (no button beside the screen) or not.
void markFullScreen(bool fullScreen);
// A handler, by the name it has on Module: at the next frame, after a
// time, when the page is idle, or right after the task that runs now.
void atNextFrame(std::string_view handler);
void later(std::string_view handler, int ms);
void whenIdle(std::string_view handler);
void afterThisTask(std::string_view handler);
// The first screen stands painted (the load benchmark waits for it).
void markPainted();

// Makes a picture from its SVG, or from the steps of its drawing, kept by
// its asset id; aritmeticaPictureLoaded hears when it is ready.
void makePicture(std::string_view id, const unsigned char* data, std::size_t size, bool drawing);
// Its size once it can be drawn, or an empty size.
SizeF pictureSize(std::string_view id);
// Adds a font from its bytes; whether it is ready to draw with.
bool addFont(std::string_view name, const unsigned char* data, std::size_t size);
// The handler, once every font added so far has loaded or failed.
void afterFontsLoad(std::string_view handler);

}  // namespace ui::web::page
