/*
 * Passes the program's page-level requests to page.js imports: it reads the window's size, pixel
 * ratio and full-screen state, sizes the canvas, schedules handlers and makes fonts and pictures
 * from bytes in program memory. A handler is passed as its name's bytes and length, and the page
 * looks it up on Module. Int results become bools by comparison with zero. A picture's size comes
 * back through a two-double buffer that the caller owns.
 */
#include "ui/web/page.h"

#include <cmath>

// The primitives, in page.js.
extern "C" {
void page_listen(int caretMs);
double page_windowWidth();
double page_windowHeight();
double page_pixelRatio();
int page_fullScreen();
void page_sizeCanvas(long pixelWidth, long pixelHeight, double width, double height);
void page_markFullScreen(int fullScreen);
void page_atNextFrame(const char* handler, std::size_t length);
void page_later(const char* handler, std::size_t length, int ms);
void page_whenIdle(const char* handler, std::size_t length);
void page_afterThisTask(const char* handler, std::size_t length);
void page_markPainted();
void page_makePicture(const char* id, std::size_t idLength, const unsigned char* data, std::size_t size,
                      int drawing);
void page_pictureSize(const char* id, std::size_t idLength, double* size);
int page_addFont(const char* name, std::size_t nameLength, const unsigned char* data, std::size_t size);
void page_afterFontsLoad(const char* handler, std::size_t length);
}

namespace ui::web::page {

void listen(int caretMs) {
    page_listen(caretMs);
}

SizeF windowSize() {
    return {page_windowWidth(), page_windowHeight()};
}

double pixelRatio() {
    return page_pixelRatio();
}

bool fullScreen() {
    return page_fullScreen() != 0;
}

// The backing store's pixel counts are the CSS size times the ratio, rounded to the nearest
// integer, while the CSS size goes across unrounded. For example, 333 wide at ratio 1.5 gives
// 499.5, which becomes 500 pixels, and 100.2 at 1.25 gives 125.
void sizeCanvas(SizeF size, double pixelRatio) {
    page_sizeCanvas(std::lround(size.width * pixelRatio), std::lround(size.height * pixelRatio), size.width,
                    size.height);
}

void markFullScreen(bool fullScreen) {
    page_markFullScreen(fullScreen);
}

// The name must match a property on Module, as "aritmeticaPaint" does for WebHost.
void atNextFrame(std::string_view handler) {
    page_atNextFrame(handler.data(), handler.size());
}

void later(std::string_view handler, int ms) {
    page_later(handler.data(), handler.size(), ms);
}

void whenIdle(std::string_view handler) {
    page_whenIdle(handler.data(), handler.size());
}

void afterThisTask(std::string_view handler) {
    page_afterThisTask(handler.data(), handler.size());
}

void markPainted() {
    page_markPainted();
}

// The bytes are passed by address and length into the program's memory. drawing is sent as 0 or 1.
void makePicture(std::string_view id, const unsigned char* data, std::size_t size, bool drawing) {
    page_makePicture(id.data(), id.size(), data, size, drawing);
}

SizeF pictureSize(std::string_view id) {
    // Zeroed so the result is an empty size unless the import writes width then height into it.
    double size[2] = {0, 0};
    page_pictureSize(id.data(), id.size(), size);
    return {size[0], size[1]};
}

bool addFont(std::string_view name, const unsigned char* data, std::size_t size) {
    // Nonzero from the import means the font can be drawn with at once.
    return page_addFont(name.data(), name.size(), data, size) != 0;
}

void afterFontsLoad(std::string_view handler) {
    page_afterFontsLoad(handler.data(), handler.size());
}

}  // namespace ui::web::page
