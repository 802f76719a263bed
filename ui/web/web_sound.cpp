#include "ui/web/web_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ui::web {

using emscripten::val;

namespace {

constexpr int kRate = 44100;

// A bell-like pair of partials that dies away in a quarter of a second,
// with a short fade-in so it does not click: the desktop's tone.
std::vector<float> alertTone() {
    constexpr double kSeconds = 0.25;
    constexpr double kPitch = 880.0;
    std::vector<float> samples(static_cast<std::size_t>(kSeconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double t = double(i) / kRate;
        double attack = std::min(1.0, t / 0.004);
        double decay = std::exp(-t * 14.0);
        double wave = 0.75 * std::sin(2 * std::numbers::pi * kPitch * t) +
                      0.25 * std::sin(2 * std::numbers::pi * kPitch * 2.76 * t) * std::exp(-t * 30.0);
        samples[i] = static_cast<float>(wave * attack * decay * 0.45);
    }
    return samples;
}

}  // namespace

void WebSound::unlock() {
    if (!context_.isUndefined()) {
        if (context_["state"].as<std::string>() == "suspended") context_.call<void>("resume");
        return;
    }
    val audioContext = val::global("AudioContext");
    if (audioContext.isUndefined()) return;
    context_ = audioContext.new_();
    std::vector<float> samples = alertTone();
    tone_ = context_.call<val>("createBuffer", 1, static_cast<int>(samples.size()), kRate);
    val data = val(emscripten::typed_memory_view(samples.size(), samples.data()));
    tone_.call<val>("getChannelData", 0).call<void>("set", data);
}

void WebSound::beep() {
    ++beeps_;
    val::global("document")["documentElement"].call<void>("setAttribute", std::string("data-beeps"), beeps_);
    if (context_.isUndefined()) return;
    val source = context_.call<val>("createBufferSource");
    source.set("buffer", tone_);
    source.call<void>("connect", context_["destination"]);
    source.call<void>("start");
}

}  // namespace ui::web
