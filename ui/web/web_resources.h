// The fonts and pictures compiled into the page (the build embeds the files
// tools/embed_fonts.py makes and the SVG pictures of assets/), made into
// FontFace objects and images once, before the first screen shows.
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>

#include "ui/geometry.h"
#include "ui/values.h"
#include "ui/window_input.h"

namespace ui::web {

// Loads every font and picture; then runs once all of them are ready.
void loadResources(std::function<void()> then);

// The CSS font of a layout's face, size and style: one of the program's own
// fonts, sized in pixels at 96 dots per inch as on the desktop.
std::string cssFont(const Font& font);

// The image of an asset id (undefined when there is none) and its size.
emscripten::val picture(const std::string& assetId);
SizeF pictureSize(const std::string& assetId);

// The CSS cursor that shows a pointer, or a dragged control's icon at a scale.
std::string cssCursor(const Cursor& cursor, double scale);

}  // namespace ui::web
