#include "ui/web/web_resources.h"

#include <emscripten/bind.h>

#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "ui/screen.h"
#include "ui/text_layout.h"
#include "ui/web/embedded_files.h"
#include "ui/web/page.h"

namespace ui::web {

using emscripten::val;

namespace {

// How long after the first paint the pictures no screen has needed start
// loading.
constexpr int kOtherPicturesAfterMs = 1000;
// The other fonts wait for the first frame, or this long at most.
constexpr int kAfterFirstFrameAtLatestMs = 100;

struct Picture {
    const EmbeddedFile* file = nullptr;
    bool drawing = false;  // the steps of a drawing, not an SVG
    SizeF size;
    bool loading = false;
    bool ready = false;
    bool wanted = false;  // a paint waits for it
};

// By asset id, every picture compiled in.
std::map<std::string, Picture>& pictures() {
    static std::map<std::string, Picture> all = [] {
        std::map<std::string, Picture> found;
        for (const EmbeddedFile& file : embeddedFiles()) {
            std::string_view name = file.name;
            if (!name.starts_with("assets/")) continue;
            name.remove_prefix(7);
            bool drawing = name.ends_with(".drawing");
            if (!drawing && !name.ends_with(".svg")) continue;
            name.remove_suffix(drawing ? 8 : 4);
            Picture& picture = found[std::string(name)];
            picture.file = &file;
            picture.drawing = drawing;
        }
        return found;
    }();
    return all;
}

std::function<void()>& whenLoaded() {
    static std::function<void()> then;
    return then;
}

std::function<void()>& pictureHook() {
    static std::function<void()> then;
    return then;
}

std::deque<std::string>& waiting() {
    static std::deque<std::string> ids;
    return ids;
}

// The picture being made while the page is idle: the next follows it.
std::string& madeWhenIdle() {
    static std::string id;
    return id;
}

void loadPicture(const std::string& id, Picture& picture) {
    if (picture.loading || picture.ready) return;
    picture.loading = true;
    page::makePicture(id, picture.file->data, picture.file->size, picture.drawing);
}

void setReady(Picture& picture, SizeF size) {
    picture.loading = false;
    picture.ready = true;
    picture.size = size;
}

// A drawing is made at once, and a picture from a data: address in the
// microtask after its address is set (Chromium's), before its decode
// settles: one that is made may be drawn.
bool madeAlready(const std::string& id, Picture& picture) {
    if (!picture.loading) return false;
    SizeF size = page::pictureSize(id);
    if (!(size.width > 0)) return false;
    setReady(picture, size);
    return true;
}

// Decoded, or found broken (then drawn as nothing, and waited for no more).
void pictureLoaded(std::string id) {
    if (id == madeWhenIdle()) page::whenIdle("aritmeticaNextPicture");
    auto it = pictures().find(id);
    if (it == pictures().end() || it->second.ready) return;
    Picture& picture = it->second;
    setReady(picture, page::pictureSize(id));
    if (picture.wanted && pictureHook()) pictureHook()();
}

bool fontsLoaded = false;

void resourcesLoaded(val) {
    fontsLoaded = true;
    if (pictureHook()) pictureHook()();
    if (whenLoaded()) whenLoaded()();
}

void loadNextPicture(val) {
    while (!waiting().empty()) {
        std::string id = waiting().front();
        waiting().pop_front();
        Picture& picture = pictures()[id];
        if (picture.loading || picture.ready) continue;
        // The next one when this one is done and the page is idle again.
        madeWhenIdle() = id;
        loadPicture(id, picture);
        return;
    }
}

// The pictures no screen has needed yet, one at a time when idle.
void whenIdle(val) {
    for (const auto& [id, picture] : pictures()) {
        if (!picture.loading && !picture.ready) waiting().push_back(id);
    }
    page::whenIdle("aritmeticaNextPicture");
}

bool firstFontsLoaded = false;

std::function<void()>& firstFrameHook() {
    static std::function<void()> then;
    return then;
}

void firstFontsReady(val) {
    firstFontsLoaded = true;
    if (pictureHook()) pictureHook()();
}

// The font a compiled-in file holds ("fonts/AritmeticaSans-Bold.ttf" holds
// "AritmeticaSans-Bold"), or nothing for a file that holds none.
std::optional<std::string> fontNameOf(const EmbeddedFile& file) {
    std::string_view path = file.name;
    if (!path.starts_with("fonts/") || !path.ends_with(".ttf")) return std::nullopt;
    return std::string(path.substr(6, path.size() - 10));
}

std::set<std::string>& firstFonts() {
    static std::set<std::string> names;
    return names;
}

// The pointers' own pictures: the child's first move shows them.
void loadPointerPictures(val) {
    for (const char* id : {"cursor-hand", "cursor-pen"}) {
        auto it = pictures().find(id);
        if (it != pictures().end()) loadPicture(id, it->second);
    }
}

// The other fonts, then in a task of its own the pointers' pictures: a
// child's first touch waits for neither.
void loadOtherFonts(val) {
    for (const EmbeddedFile& file : embeddedFiles()) {
        std::optional<std::string> name = fontNameOf(file);
        if (name && !firstFonts().count(*name)) page::addFont(*name, file.data, file.size);
    }
    page::afterFontsLoad("aritmeticaResourcesLoaded");
    page::later("aritmeticaPointerPictures", 0);
}

// Once the first screen is on the page: what it shows for assistive
// technology, then the rest in tasks of their own.
void afterFirstFrame(val) {
    static bool done = false;
    if (done) return;
    done = true;
    if (firstFrameHook()) firstFrameHook()();
    page::later("aritmeticaOtherFonts", 0);
}

// The frame being made now shows the first screen: what it does not need
// is made just after it (or a little later, where frames wait, as in a
// hidden tab).
void afterFrame(val) {
    page::later("aritmeticaAfterFirstFrame", 0);
}

EMSCRIPTEN_BINDINGS(web_resources) {
    emscripten::function("aritmeticaFirstFontsLoaded", &firstFontsReady);
    emscripten::function("aritmeticaAfterFirstFrame", &afterFirstFrame);
    emscripten::function("aritmeticaOtherFonts", &loadOtherFonts);
    emscripten::function("aritmeticaPointerPictures", &loadPointerPictures);
    emscripten::function("aritmeticaAfterFrame", &afterFrame);
    emscripten::function("aritmeticaResourcesLoaded", &resourcesLoaded);
    emscripten::function("aritmeticaPictureLoaded", &pictureLoaded);
    emscripten::function("aritmeticaNextPicture", &loadNextPicture);
    emscripten::function("aritmeticaIdle", &whenIdle);
}

// A picture drawn on a small canvas, as a PNG data address a CSS cursor takes.
std::string cursorImage(const std::string& assetId, double width, double height) {
    val canvas = val::global("document").call<val>("createElement", std::string("canvas"));
    double ratio = val::global("devicePixelRatio").as<double>();
    if (!(ratio >= 1)) ratio = 1;
    canvas.set("width", std::ceil(width * ratio));
    canvas.set("height", std::ceil(height * ratio));
    val context = canvas.call<val>("getContext", std::string("2d"));
    context.call<void>("scale", ratio, ratio);
    if (pictureReady(assetId))
        val::module_property("aritmeticaDrawPicture")(context, assetId, 0, 0, width, height);
    return canvas.call<std::string>("toDataURL", std::string("image/png"));
}

}  // namespace

void loadResources(const std::vector<Screen*>& first, std::function<void()> then) {
    whenLoaded() = std::move(then);
    // The fonts the first screens write with, and the key pad's.
    firstFonts().insert(fontFileName(Font{"MS Sans Serif", 8, true}));
    for (const Screen* screen : first) {
        for (const Control* c : screen->controls()) firstFonts().insert(fontFileName(c->font));
    }
    bool allLoaded = true;
    for (const EmbeddedFile& file : embeddedFiles()) {
        std::optional<std::string> name = fontNameOf(file);
        if (name && firstFonts().count(*name))
            allLoaded = page::addFont(*name, file.data, file.size) && allLoaded;
    }
    // Where the fonts are ready at once, the first paint waits only for the
    // first screen's pictures to be made, in the microtasks before this one.
    if (allLoaded) {
        page::afterThisTask("aritmeticaFirstFontsLoaded");
    } else {
        page::afterFontsLoad("aritmeticaFirstFontsLoaded");
    }
}

bool fontsReady() {
    return fontsLoaded;
}

bool firstScreenFontsReady() {
    return firstFontsLoaded;
}

bool picturesReady(const Screen& screen) {
    bool ready = true;
    auto need = [&](const std::string& id) {
        if (id.empty()) return;
        auto it = pictures().find(id);
        if (it == pictures().end() || it->second.ready || madeAlready(it->first, it->second)) return;
        it->second.wanted = true;
        loadPicture(id, it->second);
        ready = false;
    };
    need(screen.picture);
    for (const Control* c : screen.controls()) {
        if (c->kind() == Kind::Image) need(c->picture);
    }
    return ready;
}

void whenFirstFrameShown(std::function<void()> then) {
    firstFrameHook() = std::move(then);
}

void whenPictureLoaded(std::function<void()> then) {
    pictureHook() = std::move(then);
}

void loadOtherPictures() {
    page::atNextFrame("aritmeticaAfterFrame");
    page::later("aritmeticaAfterFirstFrame", kAfterFirstFrameAtLatestMs);
    // Not at once: the title's first moments, and the child's first
    // pointer moves, stay free of the work (a picture takes a few ms).
    page::later("aritmeticaIdle", kOtherPicturesAfterMs);
}

std::string cssFont(const Font& font) {
    return std::to_string(pixelSize(font.size)) + "px \"" + fontFileName(font) + "\"";
}

bool pictureReady(const std::string& assetId) {
    auto it = pictures().find(assetId);
    return it != pictures().end() && it->second.ready;
}

SizeF pictureSize(const std::string& assetId) {
    auto it = pictures().find(assetId);
    return it == pictures().end() ? SizeF{} : it->second.size;
}

std::string cssCursor(const Cursor& cursor, double scale) {
    static std::map<std::string, std::string> made;
    std::string key = std::to_string(static_cast<int>(cursor.pointer)) + ' ' + cursor.dragIcon + ' ' +
                      std::to_string(scale);
    auto it = made.find(key);
    if (it != made.end()) return it->second;
    // A picture not made yet: the browser's own pointer until it is.
    auto unready = [](const std::string& id) {
        auto it = pictures().find(id);
        if (it == pictures().end() || it->second.ready) return false;
        // Once made, the pointer shows it without waiting for a move.
        it->second.wanted = true;
        loadPicture(id, it->second);
        return true;
    };
    std::string css;
    if (!cursor.dragIcon.empty()) {
        if (unready(cursor.dragIcon)) return "move";
        SizeF size = pictureSize(cursor.dragIcon);
        double w = std::round(size.width * scale), h = std::round(size.height * scale);
        css = size.width > 0 ? "url(" + cursorImage(cursor.dragIcon, w, h) + ") " +
                                   std::to_string(int(w / 2)) + " " + std::to_string(int(h / 2)) + ", move"
                             : "move";
    } else if (cursor.pointer == Pointer::Hand) {
        if (unready("cursor-hand")) return "pointer";
        css = "url(" + cursorImage("cursor-hand", 32, 32) + ") 10 2, pointer";
    } else if (cursor.pointer == Pointer::Pen) {
        if (unready("cursor-pen")) return "crosshair";
        css = "url(" + cursorImage("cursor-pen", 32, 32) + ") 2 30, crosshair";
    } else {
        css = "default";
    }
    made[key] = css;
    return css;
}

}  // namespace ui::web
