/*
 * Builds the alert sound as samples: 0.25 seconds at 44100 a second is 11025 of them.
 */
#include "ui/alert_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

std::vector<double> alertTone() {
    constexpr double kSeconds = 0.25;
    constexpr double kPitch = 880.0;
    std::vector<double> samples(static_cast<std::size_t>(kSeconds * kAlertToneRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double t = double(i) / kAlertToneRate;
        // The attack reaches full over the first 4 ms (about 176 samples). The upper partial, at
        // 2.76 times the pitch, fades faster than the whole, and the factor 0.45 keeps every
        // sample within ±0.45.
        double attack = std::min(1.0, t / 0.004);
        double decay = std::exp(-t * 14.0);
        double wave = 0.75 * std::sin(2 * std::numbers::pi * kPitch * t) +
                      0.25 * std::sin(2 * std::numbers::pi * kPitch * 2.76 * t) * std::exp(-t * 30.0);
        samples[i] = wave * attack * decay * 0.45;
    }
    return samples;
}

}  // namespace ui
