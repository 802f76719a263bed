// Qt's key events in the model's terms: the physical key's name, the
// character the layout produced, the modifiers.
#pragma once

#include <Qt>
#include <string_view>

class QKeyEvent;

namespace ui::qt {

// The UI Events name of the key: from the XKB key code under X11 and
// Wayland, where it names the physical key on every layout; from Qt's key
// elsewhere. "" for a key the model does not know.
std::string_view keyNameOf(const QKeyEvent& event);
// The first character the key produced, 0 for none.
char32_t producedCharacter(const QKeyEvent& event);
// Shift state bits for Qt modifiers; Backtab is Shift with Tab.
int shiftStateOf(const QKeyEvent& event);
int shiftStateFor(Qt::KeyboardModifiers modifiers);

}  // namespace ui::qt
