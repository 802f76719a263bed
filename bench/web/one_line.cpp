// The yardstick of the page's load: an emscripten page as large as the
// program's (the same fonts and pictures inside) that paints one line of
// text on a canvas as soon as it runs.
#include <emscripten/val.h>

#include <string>

#include "ui/web/embedded_files.h"

int main() {
    using emscripten::val;
    // The fonts and pictures stay in the page only if something reads them.
    if (ui::web::embeddedFiles().empty()) return 1;
    val document = val::global("document");
    val canvas = document.call<val>("getElementById", std::string("lavagna"));
    canvas.set("width", 792);
    canvas.set("height", 566);
    val context = canvas.call<val>("getContext", std::string("2d"));
    context.set("font", std::string("20px sans-serif"));
    context.call<void>("fillText", std::string("Esercizi per la scuola primaria"), 20, 40);
    document["documentElement"].call<void>("setAttribute", std::string("data-dipinto"), std::string("1"));
    return 0;
}
