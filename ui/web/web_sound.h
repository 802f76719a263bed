// The alert sound: the desktop's soft "ding", played through Web Audio. A
// browser lets a page sound only after the child's first key or touch, so
// the audio starts then; a beep before it is silent.
#pragma once

#include <emscripten/val.h>

#include "ui/screen_registry.h"

namespace ui::web {

class WebSound : public Sound {
  public:
    // A key or a press: the page may sound from now on.
    void unlock();
    void beep() override;
    int beeps() const { return beeps_; }

  private:
    emscripten::val context_ = emscripten::val::undefined();
    emscripten::val tone_ = emscripten::val::undefined();
    int beeps_ = 0;
};

}  // namespace ui::web
