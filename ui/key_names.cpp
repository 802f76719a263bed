/*
 * Maps physical key names to key codes and back, and works out the character a key press types.
 * keyCodeFor tries the name patterns first (digit row, letters, keypad digits, function keys),
 * then the table of other named keys. keyNameFor reverses this with name arrays built once.
 * typedCharacter filters what the layout produced and reuses keyCodeFor for the control keys.
 */
#include "ui/key_names.h"

#include <array>
#include <string>
#include <utility>

#include "ui/control.h"
#include "ui/keys.h"

namespace ui {

namespace {

// Several names may share a code (ShiftLeft and ShiftRight both give kShift), so a reverse lookup
// finds the first one listed.
struct NamedKey {
    std::string_view name;
    int code;
};

// Keys other than the digit row, the letters and the keypad's digits.
constexpr std::array kNamedKeys{
    NamedKey{"Backspace", key::kBackspace},
    NamedKey{"Tab", key::kTab},
    NamedKey{"Enter", key::kEnter},
    NamedKey{"NumpadEnter", key::kEnter},
    NamedKey{"ShiftLeft", key::kShift},
    NamedKey{"ShiftRight", key::kShift},
    NamedKey{"ControlLeft", key::kControl},
    NamedKey{"ControlRight", key::kControl},
    NamedKey{"AltLeft", key::kAlt},
    NamedKey{"AltRight", key::kAlt},
    NamedKey{"Escape", key::kEscape},
    NamedKey{"Space", key::kSpace},
    NamedKey{"PageUp", key::kPageUp},
    NamedKey{"PageDown", key::kPageDown},
    NamedKey{"End", key::kEnd},
    NamedKey{"Home", key::kHome},
    NamedKey{"ArrowLeft", key::kLeft},
    NamedKey{"ArrowUp", key::kUp},
    NamedKey{"ArrowRight", key::kRight},
    NamedKey{"ArrowDown", key::kDown},
    NamedKey{"Insert", key::kInsert},
    NamedKey{"Delete", key::kDelete},
    NamedKey{"CapsLock", key::kCapsLock},
    NamedKey{"NumLock", key::kNumLock},
    NamedKey{"NumpadMultiply", key::kNumpadMultiply},
    NamedKey{"NumpadAdd", key::kNumpadAdd},
    NamedKey{"NumpadSubtract", key::kNumpadSubtract},
    NamedKey{"NumpadDivide", key::kNumpadDivide},
    NamedKey{"Quote", key::kQuote},
};

// What a keypad key is without NumLock: the key printed under its digit.
constexpr std::array kKeypadWithoutNumLock{
    key::kInsert, key::kEnd,   key::kDown, key::kPageDown, key::kLeft,
    key::kClear,  key::kRight, key::kHome, key::kUp,       key::kPageUp,
};

// The name must be the prefix plus exactly one digit: "Numpad7" gives 7, while "Numpad10" and
// "NumpadAdd" give -1.
int digitOf(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return -1;
    char c = name.back();
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// Only upper-case letters count: "KeyQ" gives 16, and "Keyq" gives -1.
int letterOf(std::string_view name) {
    if (name.size() != 4 || name.substr(0, 3) != "Key") return -1;
    char c = name.back();
    return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

// "F12" gives 12; "F", "F0" and "F25" give -1.
int functionKeyOf(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name.front() != 'F') return -1;
    int n = 0;
    for (char c : name.substr(1)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 24 ? n : -1;
}

}  // namespace

int keyCodeFor(std::string_view code, char32_t typed) {
    // Because digitOf needs exactly one digit after the prefix, names such as "NumpadEnter" fall
    // through to the table.
    if (int d = digitOf(code, "Digit"); d >= 0) return key::kDigit0 + d;
    if (int l = letterOf(code); l >= 0) return key::kA + l;
    if (int d = digitOf(code, "Numpad"); d >= 0) {
        // The typed character stands for the NumLock state: "Numpad7" typing '7' gives kNumpad0 +
        // 7, and typing nothing gives entry 7 of the table above, kHome.
        bool typesDigit = typed >= U'0' && typed <= U'9';
        if (typesDigit) return key::kNumpad0 + d;
        return kKeypadWithoutNumLock[std::size_t(d)];
    }
    // Any produced character, not only '.', makes this kDecimal.
    if (code == "NumpadDecimal") return typed != 0 ? key::kDecimal : key::kDelete;
    if (int f = functionKeyOf(code); f >= 0) return key::kF1 + f - 1;
    for (const NamedKey& k : kNamedKeys) {
        if (k.name == code) return k.code;
    }
    // Unknown names, including the empty one, give 0.
    return 0;
}

char32_t typedCharacter(std::string_view code, char32_t produced, int shift) {
    if (code == "Tab") return 0;
    if (code == "Backspace" || code == "Enter" || code == "NumpadEnter" || code == "Escape") {
        // The character is the key code itself, so NumpadEnter types exactly what Enter does.
        return static_cast<char32_t>(keyCodeFor(code, produced));
    }
    if (shift & kCtrlKey) {
        // Ctrl with a letter: the letter of the layout where the platform
        // tells it, else the letter printed on the key.
        if (produced >= 1 && produced <= 26) return produced;
        // Both 'c' and 'C' give 3.
        if (produced >= U'a' && produced <= U'z') return produced - U'a' + 1;
        if (produced >= U'A' && produced <= U'Z') return produced - U'A' + 1;
        // A fallback for when the layout produced nothing printable: "KeyC" with 0 produced gives
        // 3. Values 1 to 26 have already returned, so only 0 and 27 to 31 reach here.
        if (int l = letterOf(code); l >= 0 && produced < 32) return static_cast<char32_t>(l + 1);
    }
    // Ctrl with a key other than a letter reaches this too, so Ctrl with '1' still types '1'.
    if (produced < 32 || produced == 127) return 0;
    return produced;
}

std::string_view keyNameFor(int keyCode) {
    // The arrays are built once, on the first call, and the returned views point into them, so
    // those views stay valid after the call.
    static const std::array<std::string, 10> digits = [] {
        std::array<std::string, 10> names;
        for (int d = 0; d < 10; ++d) names[std::size_t(d)] = "Digit" + std::to_string(d);
        return names;
    }();
    static const std::array<std::string, 10> keypad = [] {
        std::array<std::string, 10> names;
        for (int d = 0; d < 10; ++d) names[std::size_t(d)] = "Numpad" + std::to_string(d);
        return names;
    }();
    static const std::array<std::string, 26> letters = [] {
        std::array<std::string, 26> names;
        for (int l = 0; l < 26; ++l) names[std::size_t(l)] = std::string("Key") + char('A' + l);
        return names;
    }();
    static const std::array<std::string, 24> functions = [] {
        std::array<std::string, 24> names;
        for (int f = 0; f < 24; ++f) names[std::size_t(f)] = "F" + std::to_string(f + 1);
        return names;
    }();
    if (keyCode >= key::kDigit0 && keyCode <= key::kDigit0 + 9)
        return digits[std::size_t(keyCode - key::kDigit0)];
    if (keyCode >= key::kNumpad0 && keyCode <= key::kNumpad0 + 9)
        return keypad[std::size_t(keyCode - key::kNumpad0)];
    if (keyCode >= key::kA && keyCode <= key::kA + 25) return letters[std::size_t(keyCode - key::kA)];
    if (keyCode >= key::kF1 && keyCode < key::kF1 + 24) return functions[std::size_t(keyCode - key::kF1)];
    // Codes that a keypad key gives with NumLock off (kHome and the rest) come from the table as
    // their own keys, and kClear, which the table lacks, gives "".
    if (keyCode == key::kDecimal) return "NumpadDecimal";
    // The first match wins: kEnter gives "Enter", not "NumpadEnter", and kShift gives "ShiftLeft".
    for (const NamedKey& k : kNamedKeys) {
        if (k.code == keyCode) return k.name;
    }
    return {};
}

// F11 is the only key kept back for the window.
bool isWindowKey(std::string_view code) {
    return code == "F11";
}

}  // namespace ui
