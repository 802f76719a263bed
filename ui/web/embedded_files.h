// The page's fonts (fonts/*.ttf, made by tools/embed_fonts.py) and pictures
// (assets/*.svg), compiled into it by tools/embed_web_resources.py and read
// where they lie in the program's memory.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace ui::web {

struct EmbeddedFile {
    std::string_view name;  // e.g. "fonts/AritmeticaSans-Bold.ttf"
    const unsigned char* data;
    std::size_t size;
};

std::span<const EmbeddedFile> embeddedFiles();

}  // namespace ui::web
