/*
 * Drives a ScreenRegistry as a user would. ScreenActions, obtained from Driver::on for a loaded
 * screen, turns clicks, drags and typing into the registry's mouse calls and into key presses on
 * that screen's WindowInput. Controls are aimed at through the centre of their rectangle. Driver
 * owns the registry, built with its sound and a clock that reads clockReading_. It keeps one
 * WindowInput per screen and rebuilds it whenever the screen has been loaded anew.
 */
#include "ui/driver.h"

#include <stdexcept>

#include "ui/key_names.h"
#include "ui/text.h"

namespace ui {

namespace {
struct Point {
    int x, y;
};
Point centreOf(const Control& c) {
    return {c.left + c.width / 2, c.top + c.height / 2};
}

// Either case of a letter maps to the same key, and any character other than a digit, a letter or
// space maps to key::kQuote; the character itself still travels with the press, see type.
int keyCodeOf(char32_t c) {
    if (c >= '0' && c <= '9') return key::kDigit0 + int(c - '0');
    if (c >= 'a' && c <= 'z') return key::kA + int(c - 'a');
    if (c >= 'A' && c <= 'Z') return key::kA + int(c - 'A');
    if (c == ' ') return key::kSpace;
    return key::kQuote;  // some other key of the main keyboard
}

// Decodes UTF-8 into character codes.
std::u32string codes(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte sets the length: below 0x80 one byte, below 0xE0 two, below 0xF0 three,
        // otherwise four. "è" is C3 A8: extra is 1, code starts as 0xC3 & 0x1F = 3, then (3 << 6)
        // | 0x28 = 0xE8. Continuation bytes are not checked, and a sequence cut off by the end
        // keeps only the bits read.
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) code = (code << 6) | (text[i + k] & 0x3F);
        out += code;
        i += extra + 1;
    }
    return out;
}
}  // namespace

Control& ScreenActions::control(std::string_view name) const {
    Control* c = screen_.control(name);
    // An unknown name throws, naming both the form and the control.
    if (!c) throw std::invalid_argument(screen_.formName() + " has no control " + std::string(name));
    return *c;
}

std::string ScreenActions::focusedName() const {
    return screen_.focused() ? screen_.focused()->name() : std::string();
}

void ScreenActions::click(std::string_view name) {
    Point p = centreOf(control(name));
    clickAt(p.x, p.y);
}

// The move comes first, so hover handlers see the pointer before the press.
void ScreenActions::clickAt(int x, int y, int button) {
    ScreenRegistry& r = driver_.registry();
    r.mouseMove(screen_, x, y, 0, 0);
    r.mouseDown(screen_, x, y, button, 0);
    r.mouseUp(screen_, x, y, button, 0);
}

void ScreenActions::doubleClick(std::string_view name) {
    Point p = centreOf(control(name));
    ScreenRegistry& r = driver_.registry();
    clickAt(p.x, p.y);
    // A whole click comes first, then a second press passed true as its last argument, and its
    // release.
    r.mouseDown(screen_, p.x, p.y, kLeftButton, 0, true);
    r.mouseUp(screen_, p.x, p.y, kLeftButton, 0);
}

void ScreenActions::moveTo(std::string_view name) {
    Point p = centreOf(control(name));
    moveTo(p.x, p.y);
}

void ScreenActions::moveTo(int x, int y) {
    driver_.registry().mouseMove(screen_, x, y, 0, 0);
}

void ScreenActions::mouseDown(std::string_view name, int button) {
    Point p = centreOf(control(name));
    driver_.registry().mouseDown(screen_, p.x, p.y, button, 0);
}

void ScreenActions::mouseUp(std::string_view name, int button) {
    Point p = centreOf(control(name));
    driver_.registry().mouseUp(screen_, p.x, p.y, button, 0);
}

void ScreenActions::drag(std::string_view source, std::string_view target) {
    Point p = centreOf(control(target));
    drag(source, p.x, p.y);
}

void ScreenActions::drag(std::string_view source, int x, int y) {
    Point from = centreOf(control(source));
    ScreenRegistry& r = driver_.registry();
    // A drag is a move to the source with no button, a press, a single move with the left button
    // held straight to the target, and a release there; no points in between are sent.
    r.mouseMove(screen_, from.x, from.y, 0, 0);
    r.mouseDown(screen_, from.x, from.y, kLeftButton, 0);
    r.mouseMove(screen_, x, y, kLeftButton, 0);
    r.mouseUp(screen_, x, y, kLeftButton, 0);
}

void ScreenActions::dragOutside(std::string_view source) {
    Point from = centreOf(control(source));
    ScreenRegistry& r = driver_.registry();
    // The press on the source is followed at once by a release outside the screen, with no move in
    // between.
    r.mouseDown(screen_, from.x, from.y, kLeftButton, 0);
    r.mouseUpOutside(screen_, kLeftButton, 0);
}

void ScreenActions::close() {
    driver_.registry().closeRequested(screen_);
}

void ScreenActions::type(std::string_view text) {
    for (char32_t c : codes(text)) {
        int code = keyCodeOf(c);
        // Shift is sent only with A to Z; symbols and accented capitals go without it.
        int shift = (c >= 'A' && c <= 'Z') ? kShiftKey : 0;
        press(code, c, shift);
        release(code, shift);
    }
}

void ScreenActions::typeOnKeypad(std::string_view digits) {
    for (char c : digits) {
        // Each character is taken as a digit: its offset from '0' picks the keypad key, and the
        // digit itself is the character produced.
        int code = key::kNumpad0 + (c - '0');
        press(code, static_cast<char32_t>(c));
        release(code);
    }
}

void ScreenActions::key(int keyCode, int shift) {
    // A key pressed by code produces no character.
    press(keyCode, 0, shift);
    release(keyCode, shift);
}

void ScreenActions::press(int keyCode, char32_t character, int shift) {
    // The code is turned into a key name by keyNameFor, and that name is what the WindowInput
    // receives.
    pressKey(keyNameFor(keyCode), character, shift);
}

void ScreenActions::release(int keyCode, int shift) {
    releaseKey(keyNameFor(keyCode), shift);
}

void ScreenActions::pressKey(std::string_view code, char32_t produced, int shift, bool repeat) {
    window().keyDown(code, produced, shift, repeat);
}

void ScreenActions::releaseKey(std::string_view code, int shift) {
    window().keyUp(code, shift);
}

WindowInput& ScreenActions::window() {
    return driver_.window(screen_);
}

void ScreenActions::tab(int shift) {
    press(key::kTab, 0, shift);
    release(key::kTab, shift);
}

// The clock handed to the registry reads clockReading_ on every call, so a later change to the
// reading is seen.
Driver::Driver(double clockReading)
    : clockReading_(clockReading), registry_(sound_, [this] { return clockReading_; }) {}

void Driver::start(const std::function<void(ScreenRegistry&)>& startProgram) {
    startProgram(registry_);
}

Screen& Driver::front() {
    Screen* s = registry_.front();
    if (!s) throw std::logic_error("no screen is loaded");
    return *s;
}

ScreenActions Driver::on(std::string_view formName) {
    for (Screen* s : registry_.loadedScreens()) {
        // The first loaded screen with that form name is used.
        if (s->formName() == formName) return ScreenActions(*this, *s);
    }
    throw std::invalid_argument("screen not loaded: " + std::string(formName));
}

WindowInput& Driver::window(Screen& screen) {
    Window& w = windows_[&screen];
    // Rebuilt when there is no input yet or the screen's loads() value differs from the one it was
    // built for, so a screen loaded again starts with fresh input state.
    if (!w.input || w.loading != screen.loads()) {
        w.loading = screen.loads();
        w.input = std::make_unique<WindowInput>(registry_, screen);
    }
    return *w.input;
}

std::vector<std::string> Driver::loadedScreens() const {
    std::vector<std::string> names;
    for (Screen* s : registry_.loadedScreens()) names.push_back(s->formName());
    return names;
}

bool Driver::isLoaded(std::string_view formName) const {
    for (Screen* s : registry_.loadedScreens()) {
        if (s->formName() == formName) return true;
    }
    return false;
}

}  // namespace ui
