// The fonts and pictures compiled into the page (ui/web/embedded_files.h),
// made into FontFace objects and images where they lie in memory. The fonts
// are ready before the first screen shows; a picture is made when a screen
// first needs it, and after the first paint the others follow while the
// page is idle.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/geometry.h"
#include "ui/values.h"
#include "ui/window_input.h"

namespace ui {
class Screen;
}

namespace ui::web {

// Loads the fonts the first screens write with, and the others once the
// first screen is painted (loadOtherPictures); `then` runs once all are ready.
void loadResources(const std::vector<Screen*>& first, std::function<void()> then);
bool fontsReady();
// Whether the first screens' own fonts are ready (for the first paint).
bool firstScreenFontsReady();

// Whether every picture a screen shows is ready to draw; those that are not
// start loading. `then` runs as each picture a screen waits for comes, and
// when the fonts are ready (set once).
bool picturesReady(const Screen& screen);
void whenPictureLoaded(std::function<void()> then);
// Loads the pictures no screen has needed yet, one at a time when idle,
// a little after the call.
void loadOtherPictures();
// Runs once the first paint is on the page (after loadOtherPictures).
void whenFirstFrameShown(std::function<void()> then);

// The CSS font of a layout's face, size and style: one of the program's own
// fonts, sized in pixels at 96 dots per inch as on the desktop.
std::string cssFont(const Font& font);

// Whether an asset id's picture is made, and its size.
bool pictureReady(const std::string& assetId);
SizeF pictureSize(const std::string& assetId);

// The CSS cursor that shows a pointer, or a dragged control's icon at a scale.
std::string cssCursor(const Cursor& cursor, double scale);

}  // namespace ui::web
