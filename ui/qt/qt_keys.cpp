/*
 * Turns a Qt key event into the model's terms. keyNameOf names the physical key: under X11 or
 * Wayland it looks the native scan code up in a table of XKB numbers, and otherwise, or when that
 * fails, it maps Qt's key code, using the keypad modifier to tell keypad keys apart.
 * producedCharacter takes the first code point of the event's text. shiftStateOf folds Shift, Ctrl
 * and Alt into the model's bits. The only shared state is the platform check, which keyNameOf
 * works out on its first call.
 */
#include "ui/qt/qt_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <array>
#include <string>

#include "ui/control.h"
#include "ui/key_names.h"
#include "ui/keys.h"

namespace ui::qt {

namespace {

// Linux input key codes, as XKB numbers them (8 more), by physical place.
struct XkbKey {
    // Compared directly with the event's native scan code, so it holds the XKB number rather than
    // the Linux one.
    quint32 scanCode;
    // A view of a string literal, so the name keyNameOf returns stays valid for the whole program.
    std::string_view name;
};
// Searched front to back by keyNameOf. The order does not matter, but a scan code listed twice
// would resolve to its first entry.
constexpr std::array kXkbKeys{
    XkbKey{9, "Escape"},
    XkbKey{10, "Digit1"},
    XkbKey{11, "Digit2"},
    XkbKey{12, "Digit3"},
    XkbKey{13, "Digit4"},
    XkbKey{14, "Digit5"},
    XkbKey{15, "Digit6"},
    XkbKey{16, "Digit7"},
    XkbKey{17, "Digit8"},
    XkbKey{18, "Digit9"},
    XkbKey{19, "Digit0"},
    XkbKey{22, "Backspace"},
    XkbKey{23, "Tab"},
    XkbKey{24, "KeyQ"},
    XkbKey{25, "KeyW"},
    XkbKey{26, "KeyE"},
    XkbKey{27, "KeyR"},
    XkbKey{28, "KeyT"},
    XkbKey{29, "KeyY"},
    XkbKey{30, "KeyU"},
    XkbKey{31, "KeyI"},
    XkbKey{32, "KeyO"},
    XkbKey{33, "KeyP"},
    XkbKey{36, "Enter"},
    XkbKey{37, "ControlLeft"},
    XkbKey{38, "KeyA"},
    XkbKey{39, "KeyS"},
    XkbKey{40, "KeyD"},
    XkbKey{41, "KeyF"},
    XkbKey{42, "KeyG"},
    XkbKey{43, "KeyH"},
    XkbKey{44, "KeyJ"},
    XkbKey{45, "KeyK"},
    XkbKey{46, "KeyL"},
    XkbKey{48, "Quote"},
    XkbKey{50, "ShiftLeft"},
    XkbKey{52, "KeyZ"},
    XkbKey{53, "KeyX"},
    XkbKey{54, "KeyC"},
    XkbKey{55, "KeyV"},
    XkbKey{56, "KeyB"},
    XkbKey{57, "KeyN"},
    XkbKey{58, "KeyM"},
    XkbKey{62, "ShiftRight"},
    XkbKey{63, "NumpadMultiply"},
    XkbKey{64, "AltLeft"},
    XkbKey{65, "Space"},
    XkbKey{66, "CapsLock"},
    XkbKey{67, "F1"},
    XkbKey{68, "F2"},
    XkbKey{69, "F3"},
    XkbKey{70, "F4"},
    XkbKey{71, "F5"},
    XkbKey{72, "F6"},
    XkbKey{73, "F7"},
    XkbKey{74, "F8"},
    XkbKey{75, "F9"},
    XkbKey{76, "F10"},
    XkbKey{77, "NumLock"},
    XkbKey{79, "Numpad7"},
    XkbKey{80, "Numpad8"},
    XkbKey{81, "Numpad9"},
    XkbKey{82, "NumpadSubtract"},
    XkbKey{83, "Numpad4"},
    XkbKey{84, "Numpad5"},
    XkbKey{85, "Numpad6"},
    XkbKey{86, "NumpadAdd"},
    XkbKey{87, "Numpad1"},
    XkbKey{88, "Numpad2"},
    XkbKey{89, "Numpad3"},
    XkbKey{90, "Numpad0"},
    XkbKey{91, "NumpadDecimal"},
    XkbKey{95, "F11"},
    XkbKey{96, "F12"},
    XkbKey{104, "NumpadEnter"},
    XkbKey{105, "ControlRight"},
    XkbKey{106, "NumpadDivide"},
    XkbKey{108, "AltRight"},
    XkbKey{110, "Home"},
    XkbKey{111, "ArrowUp"},
    XkbKey{112, "PageUp"},
    XkbKey{113, "ArrowLeft"},
    XkbKey{114, "ArrowRight"},
    XkbKey{115, "End"},
    XkbKey{116, "ArrowDown"},
    XkbKey{117, "PageDown"},
    XkbKey{118, "Insert"},
    XkbKey{119, "Delete"},
};

// Where the platform gives no XKB key code (tests on the offscreen
// platform, other systems): Qt's key, the keypad told by its modifier.
std::string_view nameOfQtKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    bool keypad = modifiers & Qt::KeypadModifier;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // Digits and keypad digits share Key_0 to Key_9, and the modifier picks the block: Key_3
        // with KeypadModifier gives keyNameFor(kNumpad0 + 3). The offset arithmetic needs the
        // model's digit codes to be consecutive.
        return keyNameFor((keypad ? key::kNumpad0 : key::kDigit0) + (qtKey - Qt::Key_0));
    }
    // Letters and F1 to F24 are mapped the same way, by their offset from the first key of the
    // run.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return keyNameFor(key::kA + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return keyNameFor(key::kF1 + (qtKey - Qt::Key_F1));
    // With Num Lock off, the keypad sends navigation keys. The keypad modifier still tells them
    // from the separate arrow and page keys, so they are named by their keypad position.
    if (keypad) {
        switch (qtKey) {
            case Qt::Key_Insert:
                return "Numpad0";
            case Qt::Key_End:
                return "Numpad1";
            case Qt::Key_Down:
                return "Numpad2";
            case Qt::Key_PageDown:
                return "Numpad3";
            case Qt::Key_Left:
                return "Numpad4";
            case Qt::Key_Clear:
                return "Numpad5";
            case Qt::Key_Right:
                return "Numpad6";
            case Qt::Key_Home:
                return "Numpad7";
            case Qt::Key_Up:
                return "Numpad8";
            case Qt::Key_PageUp:
                return "Numpad9";
            // Enter from the keypad is NumpadEnter. Without the modifier it falls through to the
            // main Enter below.
            case Qt::Key_Enter:
                return "NumpadEnter";
            default:
                break;
        }
    }
    // Qt's key alone cannot tell left from right, so each modifier key is reported as its left
    // one.
    switch (qtKey) {
        case Qt::Key_Backspace:
            return "Backspace";
        case Qt::Key_Tab:
        // Backtab is named Tab; shiftStateOf adds the Shift that goes with it.
        case Qt::Key_Backtab:
            return "Tab";
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "Enter";
        case Qt::Key_Shift:
            return "ShiftLeft";
        case Qt::Key_Control:
            return "ControlLeft";
        case Qt::Key_Alt:
            return "AltLeft";
        case Qt::Key_Escape:
            return "Escape";
        case Qt::Key_Space:
            return "Space";
        case Qt::Key_PageUp:
            return "PageUp";
        case Qt::Key_PageDown:
            return "PageDown";
        case Qt::Key_End:
            return "End";
        case Qt::Key_Home:
            return "Home";
        case Qt::Key_Left:
            return "ArrowLeft";
        case Qt::Key_Up:
            return "ArrowUp";
        case Qt::Key_Right:
            return "ArrowRight";
        case Qt::Key_Down:
            return "ArrowDown";
        case Qt::Key_Insert:
            return "Insert";
        case Qt::Key_Delete:
            return "Delete";
        default:
            // An empty name tells callers that the model has no such key.
            return {};
    }
}

}  // namespace

std::string_view keyNameOf(const QKeyEvent& event) {
    // Worked out once, on the first key event, since the platform does not change while the
    // application runs.
    static const bool xkbScanCodes =
        QGuiApplication::platformName() == "xcb" || QGuiApplication::platformName().startsWith("wayland");
    // A zero scan code means none was given. Such events, and codes missing from the table, fall
    // back to Qt's key.
    if (xkbScanCodes && event.nativeScanCode() != 0) {
        for (const XkbKey& k : kXkbKeys) {
            if (k.scanCode == event.nativeScanCode()) return k.name;
        }
    }
    return nameOfQtKey(event.key(), event.modifiers());
}

char32_t producedCharacter(const QKeyEvent& event) {
    // toUcs4 joins surrogate pairs, so a character beyond the Basic Multilingual Plane comes out
    // as one code point. When the text holds several characters, only the first is returned.
    QList<uint> codes = event.text().toUcs4();
    return codes.isEmpty() ? 0 : static_cast<char32_t>(codes.front());
}

// Only Shift, Ctrl and Alt are carried over; Meta and the keypad flag are dropped.
int shiftStateFor(Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (modifiers & Qt::ShiftModifier) state |= kShiftKey;
    if (modifiers & Qt::ControlModifier) state |= kCtrlKey;
    if (modifiers & Qt::AltModifier) state |= kAltKey;
    return state;
}

int shiftStateOf(const QKeyEvent& event) {
    int state = shiftStateFor(event.modifiers());
    // Shift is set even when the modifiers lack it. Or-ing keeps it a single bit when they already
    // have it.
    if (event.key() == Qt::Key_Backtab) state |= kShiftKey;
    return state;
}

}  // namespace ui::qt
