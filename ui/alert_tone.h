// The program's alert sound, the same in every binding: a soft "ding", a
// bell-like pair of partials that dies away in a quarter of a second, with
// a short fade-in so it does not click.
#pragma once

#include <vector>

namespace ui {

inline constexpr int kAlertToneRate = 44100;  // samples a second

// One channel at kAlertToneRate, each sample between -1 and 1.
std::vector<double> alertTone();

}  // namespace ui
