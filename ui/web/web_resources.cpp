#include "ui/web/web_resources.h"

#include <emscripten/bind.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>

#include "ui/text_layout.h"

namespace ui::web {

using emscripten::val;

namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Picture {
    val image = val::undefined();
    SizeF size;
};

std::map<std::string, Picture>& pictures() {
    static std::map<std::string, Picture> all;
    return all;
}

std::function<void()>& whenLoaded() {
    static std::function<void()> then;
    return then;
}

void resourcesLoaded(val) {
    for (auto& [id, picture] : pictures()) {
        picture.size = {picture.image["naturalWidth"].as<double>(),
                        picture.image["naturalHeight"].as<double>()};
    }
    if (whenLoaded()) whenLoaded()();
}

EMSCRIPTEN_BINDINGS(web_resources) {
    emscripten::function("aritmeticaResourcesLoaded", &resourcesLoaded);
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
    val image = picture(assetId);
    if (!image.isUndefined()) context.call<void>("drawImage", image, 0, 0, width, height);
    return canvas.call<std::string>("toDataURL", std::string("image/png"));
}

}  // namespace

void loadResources(std::function<void()> then) {
    whenLoaded() = std::move(then);
    val document = val::global("document");
    val loading = val::array();
    for (const auto& entry : std::filesystem::directory_iterator("/fonts")) {
        if (entry.path().extension() != ".ttf") continue;
        std::string bytes = fileText(entry.path());
        val data = val::global("Uint8Array")
                       .new_(val(emscripten::typed_memory_view(
                           bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data()))));
        val face = val::global("FontFace").new_(entry.path().stem().string(), data["buffer"]);
        document["fonts"].call<void>("add", face);
        loading.call<void>("push", face.call<val>("load"));
    }
    for (const auto& entry : std::filesystem::directory_iterator("/assets")) {
        if (entry.path().extension() != ".svg") continue;
        val image = val::global("Image").new_();
        image.set("src", "data:image/svg+xml;charset=utf-8," +
                             val::global("encodeURIComponent")(fileText(entry.path())).as<std::string>());
        pictures()[entry.path().stem().string()].image = image;
        loading.call<void>("push", image.call<val>("decode"));
    }
    val::global("Promise")
        .call<val>("all", loading)
        .call<void>("then", val::module_property("aritmeticaResourcesLoaded"));
}

std::string cssFont(const Font& font) {
    return std::to_string(pixelSize(font.size)) + "px \"" + fontFileName(font) + "\"";
}

val picture(const std::string& assetId) {
    auto it = pictures().find(assetId);
    return it == pictures().end() ? val::undefined() : it->second.image;
}

SizeF pictureSize(const std::string& assetId) {
    auto it = pictures().find(assetId);
    return it == pictures().end() ? SizeF{} : it->second.size;
}

std::string cssCursor(const Cursor& cursor, double scale) {
    static std::map<std::string, std::string> made;
    std::ostringstream key;
    key << static_cast<int>(cursor.pointer) << ' ' << cursor.dragIcon << ' ' << scale;
    auto it = made.find(key.str());
    if (it != made.end()) return it->second;
    std::string css;
    if (!cursor.dragIcon.empty()) {
        SizeF size = pictureSize(cursor.dragIcon);
        double w = std::round(size.width * scale), h = std::round(size.height * scale);
        css = size.width > 0 ? "url(" + cursorImage(cursor.dragIcon, w, h) + ") " +
                                   std::to_string(int(w / 2)) + " " + std::to_string(int(h / 2)) + ", move"
                             : "move";
    } else if (cursor.pointer == Pointer::Hand) {
        css = "url(" + cursorImage("cursor-hand", 32, 32) + ") 10 2, pointer";
    } else if (cursor.pointer == Pointer::Pen) {
        css = "url(" + cursorImage("cursor-pen", 32, 32) + ") 2 30, crosshair";
    } else {
        css = "default";
    }
    made[key.str()] = css;
    return css;
}

}  // namespace ui::web
