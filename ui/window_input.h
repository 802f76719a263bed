// The input of one screen's window, as every binding reports it: keys by
// their physical names with the character the platform's layout produced,
// the pointer in window pixels, fingers by id, the window's focus. Here it
// becomes the model's events: key codes and characters, held keys, the
// enlarged screen's mapping, touch as the left button, what the pointer and
// the caret show, the key pad drawn beside the screen. A binding keeps only
// the platform's own timing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/geometry.h"
#include "ui/key_pad.h"
#include "ui/values.h"
#include "ui/viewport.h"

namespace ui {

class Control;
class Screen;
class ScreenRegistry;

// The caret of the focused box shows steadily while the child types or
// clicks, and blinks once the keyboard rests. A binding's timer calls tick()
// every half period.
class CaretBlink {
  public:
    explicit CaretBlink(const Screen& screen) : screen_(screen) {}
    // The caret is in its visible phase.
    bool on() const { return on_; }
    // A key or a press: the caret shows, and its blinking starts over.
    void restart();
    // Half a period passed; true when the caret changed phase.
    bool tick();
    // The blinking started over; wasOff when the caret was hidden until now.
    std::function<void(bool wasOff)> onRestart;

  private:
    const Screen& screen_;
    bool on_ = true;
};

// What the pointer shows over a point of the window.
struct Cursor {
    Pointer pointer = Pointer::Arrow;
    std::string dragIcon{};  // while a control is dragged: its drag icon
    bool operator==(const Cursor&) const = default;
};

class WindowInput {
  public:
    WindowInput(ScreenRegistry& registry, Screen& screen);
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    Screen& screen() const { return screen_; }
    Viewport& viewport() { return viewport_; }
    const Viewport& viewport() const { return viewport_; }
    CaretBlink& caret() { return caret_; }
    KeyPad& pad() { return pad_; }
    const KeyPad& pad() const { return pad_; }
    // The window's size changed: the screen and the pad take their places.
    void resize(SizeF window);
    // The window's size when neither maximised nor full screen: the screen,
    // and beside it the pad or its button. A window at that size follows it
    // when the pad shows or hides; the binding then resizes its own.
    SizeF normalWindow() const { return pad_.normalWindow(); }
    std::function<void()> onPadChanged;

    // Keys. code is the key's UI Events name ("Digit1", "Numpad1", "KeyA",
    // "Backspace" …); produced the character the platform's layout made of
    // it, 0 for none. A repeat is the same key still held: it types again
    // and its one release comes at the end.
    void keyDown(std::string_view code, char32_t produced, int shift, bool repeat = false);
    void keyUp(std::string_view code, int shift);
    // A release that may be half of a held key's repeat (a window system may
    // send a repeat as a release and a press together): it waits until the
    // binding sends it, a repeat of the same key cancels it, and any other
    // input sends it first, then the focus moves it asked for.
    void holdKeyUp(std::string_view code, int shift);
    bool holdsKeyUp(std::string_view code) const { return held_ && held_->code == code; }
    void sendHeldKeyUp();

    // A key of the pad, pressed and released: the key of the keyboard it
    // stands for, which leaves the pad where it is and never repeats.
    void padKeyDown(const PadKey& key);
    void padKeyUp();
    // The pad's key held down now, if any.
    const std::optional<PadKey>& padKeyHeld() const { return padHeld_; }

    // The mouse, or a pen, in window pixels.
    void pointerMove(PointF at, int buttons, int shift);
    void pointerDown(PointF at, int button, int shift, bool doubleClick = false);
    void pointerUp(PointF at, int button, int shift);

    // One finger works as the mouse's left button; two taps close together
    // in time and place are a double click.
    void setDoubleTap(double intervalMs, double distance) {
        doubleTapInterval_ = intervalMs;
        doubleTapDistance_ = distance;
    }
    void touchBegin(int id, PointF at, double timeMs, int shift = 0);
    void touchMove(int id, PointF at, int shift = 0);
    void touchEnd(int id, PointF at, double timeMs, int shift = 0);
    // The system took the touch away, or the last finger went without its
    // own end: whatever the finger held is let go.
    void touchCancel(int shift = 0);
    void touchesEnded(int shift = 0);

    // The window took or lost the keyboard.
    void windowActivated();
    void windowDeactivated();

    // What the window shows at a point: the pointer, and a tooltip (only on
    // an enabled screen).
    Cursor cursorAt(PointF at) const;
    std::string tooltipAt(PointF at) const;
    // A tooltip shows once the mouse has rested this long where it has one,
    // as on the desktop; it goes when the pointer moves where the tooltip
    // differs, at a press or a key, and after a while on its own.
    static constexpr int kTooltipDelayMs = 700;
    static constexpr int kTooltipShownMs = 10000;

  private:
    struct HeldRelease {
        std::string code;
        int shift = 0;
    };
    struct Touch {
        int id = 0;
        PointF at;
        bool onPad = false;
    };
    struct Tap {
        PointF at;
        double timeMs = 0;
    };

    // Input is about to reach the model: a held-back release goes first.
    void beforeInput();
    // A press at a window point: in the frame around the screen it reaches
    // nothing.
    void pressScreen(PointF at, int button, int shift, bool doubleClick);
    // Input on a screen disabled behind its dialog brings the dialog forward.
    void inputWhileDisabled();
    // The live control under a window point, none in the frame.
    Control* controlAt(PointF at) const;
    void deliverKeyUp(const std::string& code, int shift);
    // A press and its release on the pad: a key, or the button.
    void padPress(PointF at);
    void padRelease(PointF at);

    ScreenRegistry& registry_;
    Screen& screen_;
    Viewport viewport_;
    CaretBlink caret_;
    KeyPad pad_;
    std::optional<PadKey> padHeld_;
    SizeF normal_;
    bool padPressed_ = false;  // the mouse went down on the pad
    std::optional<RectF> buttonPressed_;
    // The key code each held key went down with, by the key's name: a
    // release carries it, whatever the modifiers say by then; a release of
    // a key that went down elsewhere is no key of this window.
    std::map<std::string, int, std::less<>> down_;
    std::optional<HeldRelease> held_;
    std::optional<Touch> touch_;
    std::optional<Tap> lastTap_;
    double doubleTapInterval_ = 400;
    double doubleTapDistance_ = 10;
};

}  // namespace ui
