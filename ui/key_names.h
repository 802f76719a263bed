// Keys by the names of their physical places on the keyboard (the "code"
// values of the W3C UI Events: "Digit1", "Numpad1", "KeyA", "Backspace",
// "ShiftLeft" …), and what each key means to a screen: the key code KeyUp
// reports and the character KeyPress receives.
#pragma once

#include <string_view>

namespace ui {

// The key code of a physical key. The digit row gives 48 to 57 on every
// layout, also where its digits need Shift; a keypad digit gives 96 to 105
// when it types its digit (NumLock on) and the code of the key printed under
// it (End, Down …) when it does not. 0 for a key the screens do not know.
int keyCodeFor(std::string_view code, char32_t typed);

// The character a key types, given what the platform's layout produced for
// it (0 for nothing): Backspace, Enter and Escape their control characters,
// Ctrl with a letter its control character 1 to 26, Tab nothing; other
// control characters and Delete (127) are dropped.
char32_t typedCharacter(std::string_view code, char32_t produced, int shift);

// The name of the key that gives a key code (the reverse of keyCodeFor,
// NumLock on); "" when no key does.
std::string_view keyNameFor(int keyCode);

// Keys that belong to the window and never reach a screen.
bool isWindowKey(std::string_view code);

}  // namespace ui
