// The program in the browser: the title screen on the page's canvas, painted
// once the title's own fonts and pictures are ready; the program starts while
// they load.
#include <emscripten.h>
#include <emscripten/val.h>

#include <memory>

#include "app/program.h"
#include "ui/screen.h"
#include "ui/web/web_host.h"
#include "ui/web/web_resources.h"
#include "ui/web/web_sound.h"

namespace {

struct Program {
    ui::web::WebSound sound;
    ui::ScreenRegistry registry{sound};
    ui::web::WebHost host{registry, sound};
};

}  // namespace

// Called once the runtime is ready (see start.js).
extern "C" EMSCRIPTEN_KEEPALIVE void aritmeticaStart() {
    static Program program;
    app::startProgram(program.registry);
    for (ui::Screen* screen : program.registry.loadedScreens()) ui::web::picturesReady(*screen);
    ui::web::loadResources(program.registry.loadedScreens(), [] {
        emscripten::val::global("document")["documentElement"].call<void>(
            "setAttribute", std::string("data-pronto"), std::string("1"));
    });
}
