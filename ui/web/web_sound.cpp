/*
 * Makes the alert tone playable: unlock lazily builds an AudioContext and a one-channel buffer of
 * alertTone() samples, or resumes a suspended context. beep counts every call on the page's root
 * element, then plays the buffer only once unlock has made the context.
 */
#include "ui/web/web_sound.h"

#include <vector>

#include "ui/alert_tone.h"

namespace ui::web {

using emscripten::val;

void WebSound::unlock() {
    if (!context_.isUndefined()) {
        if (context_["state"].as<std::string>() == "suspended") context_.call<void>("resume");
        return;
    }
    val audioContext = val::global("AudioContext");
    if (audioContext.isUndefined()) return;
    context_ = audioContext.new_();
    std::vector<float> samples;
    for (double sample : alertTone()) samples.push_back(static_cast<float>(sample));
    tone_ = context_.call<val>("createBuffer", 1, static_cast<int>(samples.size()), kAlertToneRate);
    // The view points into samples' memory, so "set" copies it into the buffer before samples goes
    // out of scope.
    val data = val(emscripten::typed_memory_view(samples.size(), samples.data()));
    tone_.call<val>("getChannelData", 0).call<void>("set", data);
}

void WebSound::beep() {
    ++beeps_;
    val::global("document")["documentElement"].call<void>("setAttribute", std::string("data-beeps"), beeps_);
    if (context_.isUndefined()) return;
    // A buffer source plays just once, so each beep makes its own.
    val source = context_.call<val>("createBufferSource");
    source.set("buffer", tone_);
    source.call<void>("connect", context_["destination"]);
    source.call<void>("start");
}

}  // namespace ui::web
