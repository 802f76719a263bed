#include "ui/window_input.h"

#include <cmath>

#include "ui/control.h"
#include "ui/key_names.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"

namespace ui {

namespace {

int twips(double value) {
    return static_cast<int>(std::floor(value));
}

// Where a press in the frame around an enlarged screen goes: nowhere.
constexpr int kOffScreen = -1;

}  // namespace

void CaretBlink::restart() {
    bool wasOff = !on_;
    on_ = true;
    if (onRestart) onRestart(wasOff);
}

bool CaretBlink::tick() {
    const Control* box = screen_.focused();
    if (!screen_.isLoaded() || !box || !box->isLive() || box->locked) {
        on_ = true;
        return false;
    }
    on_ = !on_;
    return true;
}

WindowInput::WindowInput(ScreenRegistry& registry, Screen& screen)
    : registry_(registry),
      screen_(screen),
      viewport_(screen.width, screen.height),
      caret_(screen),
      pad_(screen, viewport_),
      normal_(pad_.normalWindow()) {
    resize(normal_);
    pad_.onChange = [this] {
        bool wasNormal = viewport_.window() == normal_;
        normal_ = pad_.normalWindow();
        if (wasNormal) resize(normal_);
        if (onPadChanged) onPadChanged();
    };
}

void WindowInput::resize(SizeF window) {
    viewport_.resize(window);
    pad_.place();
}

void WindowInput::beforeInput() {
    if (!held_) return;
    HeldRelease release = std::move(*held_);
    held_.reset();
    deliverKeyUp(release.code, release.shift);
    // What that KeyUp asked for happened at the release, before this input.
    registry_.deliverFocusMoves();
}

void WindowInput::inputWhileDisabled() {
    if (!screen_.enabled) registry_.bringDialogsForward(screen_);
}

void WindowInput::keyDown(std::string_view code, char32_t produced, int shift, bool repeat) {
    if (repeat && held_ && held_->code == code) {
        held_.reset();  // the release was half of a repeat: the key is still down
    } else {
        beforeInput();
    }
    inputWhileDisabled();
    caret_.restart();
    // The child has a keyboard after all.
    pad_.setShown(false);
    if (isWindowKey(code)) {
        if (code == "F11" && !repeat) registry_.toggleFullScreen();
        return;
    }
    if (code == "Escape" && registry_.dragging()) {
        registry_.mouseUpOutside(screen_, registry_.dragButton(), 0);  // a cancelled drag
        return;
    }
    int keyCode = keyCodeFor(code, produced);
    down_.insert_or_assign(std::string(code), keyCode);
    registry_.keyDown(screen_, keyCode, typedCharacter(code, produced, shift), shift);
}

void WindowInput::keyUp(std::string_view code, int shift) {
    beforeInput();
    if (isWindowKey(code)) return;
    deliverKeyUp(std::string(code), shift);
}

void WindowInput::holdKeyUp(std::string_view code, int shift) {
    beforeInput();
    if (isWindowKey(code)) return;
    held_ = HeldRelease{std::string(code), shift};
}

void WindowInput::sendHeldKeyUp() {
    if (!held_) return;
    HeldRelease release = std::move(*held_);
    held_.reset();
    deliverKeyUp(release.code, release.shift);
}

void WindowInput::deliverKeyUp(const std::string& code, int shift) {
    // A release whose press this window never had (a screen reader took it,
    // or it went to another window) is no keystroke of this screen's.
    auto pressed = down_.find(code);
    if (pressed == down_.end()) return;
    int keyCode = pressed->second;
    down_.erase(pressed);
    registry_.keyUp(screen_, keyCode, shift);
}

void WindowInput::padKeyDown(const PadKey& key) {
    beforeInput();
    inputWhileDisabled();
    caret_.restart();
    padKeyUp();  // one key of the pad at a time
    int keyCode = keyCodeFor(key.code, key.character);
    down_.insert_or_assign(std::string(key.code), keyCode);
    padHeld_ = key;
    registry_.keyDown(screen_, keyCode, typedCharacter(key.code, key.character, 0), 0);
}

void WindowInput::padKeyUp() {
    if (!padHeld_) return;
    std::string code(padHeld_->code);
    padHeld_.reset();
    deliverKeyUp(code, 0);
}

void WindowInput::padPress(PointF at) {
    if (std::optional<PadKey> key = pad_.keyAt(at)) {
        padKeyDown(*key);
    } else if (std::optional<RectF> button = pad_.button(); button && button->contains(at)) {
        buttonPressed_ = button;
    }
}

void WindowInput::padRelease(PointF at) {
    // A key comes up wherever the finger lifts, as a key of the keyboard
    // does; the button acts when let go over it.
    padKeyUp();
    bool onButton = buttonPressed_ && buttonPressed_->contains(at);
    buttonPressed_.reset();
    if (onButton) pad_.toggle();
}

void WindowInput::pointerMove(PointF at, int buttons, int shift) {
    beforeInput();
    // The frame around an enlarged screen is not the screen, nor is the pad.
    if (padPressed_ || !viewport_.onScreen(at)) return;
    PointF t = viewport_.twipsAt(at);
    registry_.mouseMove(screen_, twips(t.x), twips(t.y), buttons, shift);
}

void WindowInput::pointerDown(PointF at, int button, int shift, bool doubleClick) {
    beforeInput();
    if (pad_.covers(at) && !registry_.dragging()) {
        // The pad is no part of the screen: the focus stays in its box.
        if (button == kLeftButton) {
            padPressed_ = true;
            padPress(at);
        }
        return;
    }
    inputWhileDisabled();
    caret_.restart();
    pressScreen(at, button, shift, doubleClick);
}

void WindowInput::pressScreen(PointF at, int button, int shift, bool doubleClick) {
    if (!viewport_.onScreen(at)) {
        registry_.mouseDown(screen_, kOffScreen, kOffScreen, button, shift, doubleClick);
        return;
    }
    PointF t = viewport_.twipsAt(at);
    registry_.mouseDown(screen_, twips(t.x), twips(t.y), button, shift, doubleClick);
}

void WindowInput::pointerUp(PointF at, int button, int shift) {
    beforeInput();
    if (padPressed_) {
        if (button == kLeftButton) {
            padPressed_ = false;
            padRelease(at);
        }
        return;
    }
    // The window holds the pointer from press to release, so a release
    // beyond its edge, or in the frame, still comes here: it is outside.
    if (!viewport_.onScreen(at)) {
        registry_.mouseUpOutside(screen_, button, shift);
        return;
    }
    PointF t = viewport_.twipsAt(at);
    registry_.mouseUp(screen_, twips(t.x), twips(t.y), button, shift);
}

void WindowInput::touchBegin(int id, PointF at, double timeMs, int shift) {
    beforeInput();
    inputWhileDisabled();
    if (touch_) return;  // one finger is the mouse; others change nothing
    if (pad_.covers(at) && !registry_.dragging()) {
        touch_ = Touch{id, at, true};
        lastTap_.reset();
        padPress(at);
        return;
    }
    caret_.restart();
    touch_ = Touch{id, at};
    bool doubleTap = lastTap_ && timeMs - lastTap_->timeMs <= doubleTapInterval_ &&
                     std::hypot(at.x - lastTap_->at.x, at.y - lastTap_->at.y) <= doubleTapDistance_;
    lastTap_.reset();
    pressScreen(at, kLeftButton, shift, doubleTap);
}

void WindowInput::touchMove(int id, PointF at, int shift) {
    if (!touch_ || id != touch_->id || at == touch_->at || touch_->onPad) return;
    touch_->at = at;
    if (!viewport_.onScreen(at)) return;
    PointF t = viewport_.twipsAt(at);
    registry_.mouseMove(screen_, twips(t.x), twips(t.y), kLeftButton, shift);
}

void WindowInput::touchEnd(int id, PointF at, double timeMs, int shift) {
    if (!touch_ || id != touch_->id) return;
    if (touch_->onPad) {
        touch_.reset();
        padRelease(at);
        return;
    }
    // A lifted finger leaves no pointer over the screen: what a pointer over
    // a control shows (a hover frame) goes, as when the mouse moves onto
    // bare screen.
    registry_.mouseMove(screen_, kOffScreen, kOffScreen, kLeftButton, shift);
    if (viewport_.onScreen(at)) {
        PointF t = viewport_.twipsAt(at);
        registry_.mouseUp(screen_, twips(t.x), twips(t.y), kLeftButton, shift);
    } else {
        registry_.mouseUpOutside(screen_, kLeftButton, shift);
    }
    lastTap_ = Tap{at, timeMs};
    touch_.reset();
    // A finger on the screen: the child may have no keyboard. The pad comes
    // once the tap is over, so the screen does not move under the finger.
    pad_.setShown(true);
}

void WindowInput::touchCancel(int shift) {
    if (touch_ && touch_->onPad) {
        padKeyUp();
        buttonPressed_.reset();
    } else if (touch_) {
        registry_.mouseUpOutside(screen_, kLeftButton, shift);
    }
    touch_.reset();
}

void WindowInput::touchesEnded(int shift) {
    touchCancel(shift);
}

void WindowInput::windowActivated() {
    inputWhileDisabled();
    caret_.restart();
}

void WindowInput::windowDeactivated() {
    beforeInput();
}

Control* WindowInput::controlAt(PointF at) const {
    if (!viewport_.onScreen(at)) return nullptr;
    PointF t = viewport_.twipsAt(at);
    return screen_.controlAt(twips(t.x), twips(t.y));
}

Cursor WindowInput::cursorAt(PointF at) const {
    if (const Control* dragged = registry_.dragging()) return {Pointer::Arrow, dragged->dragIcon};
    // A screen behind its dialog takes nothing, and shows it.
    const Control* c = screen_.enabled ? controlAt(at) : nullptr;
    return {c ? c->pointer : Pointer::Arrow, {}};
}

std::string WindowInput::tooltipAt(PointF at) const {
    if (!screen_.enabled) return {};
    const Control* c = controlAt(at);
    return c ? c->toolTip : std::string();
}

}  // namespace ui
