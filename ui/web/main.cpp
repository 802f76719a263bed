// The program in the browser: the title screen on the page's canvas, once
// the program's fonts and pictures are ready.
#include <emscripten/val.h>

#include <memory>

#include "app/program.h"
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

int main() {
    ui::web::loadResources([] {
        static Program program;
        app::startProgram(program.registry);
        program.host.layout();
        emscripten::val::global("document")["documentElement"].call<void>(
            "setAttribute", std::string("data-pronto"), std::string("1"));
    });
    return 0;
}
