// Paints the key pad the model lays out beside the screen (ui/key_pad.h):
// its button, and the keys the focused box takes.
#pragma once

#include <optional>

#include "ui/key_pad.h"

class QPainter;

namespace ui::qt {

void paintPad(QPainter& painter, const KeyPad& pad, const std::optional<PadKey>& held);

}  // namespace ui::qt
