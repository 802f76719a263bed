// A key pad the program draws beside its screen, for a child at a whiteboard
// or a tablet with no keyboard: the keys the focused box takes (digits and
// Backspace, or for a box that takes words the letters A to Z and
// Backspace), and a button that shows and hides it. It never covers the
// screen: it stands in the dark band beside an enlarged screen, or below it
// on a display of another shape, and a normal window grows to hold it. Here
// are its rules; a binding only paints what it says, and the window's input
// (ui/window_input.h) turns a press on one of its keys into that key.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/geometry.h"
#include "ui/viewport.h"

namespace ui {

class Screen;

enum class PadKeys { None, Digits, Letters };

struct PadKey {
    std::string_view code;  // the key of the keyboard it stands for
    char32_t character = 0;
    std::string_view label;  // empty for Backspace, drawn as an arrow
    std::string_view name;   // what a screen reader calls it
    RectF place;             // in window pixels
    bool operator==(const PadKey&) const = default;
};

// Where the pad stands.
enum class PadSide { Right, Below };

class KeyPad {
  public:
    // The smallest key, in pixels at 100 %.
    static constexpr double kKey = 48;
    // What a screen reader calls the button that shows and hides the pad.
    static constexpr std::string_view kButtonName = "tastierino";

    KeyPad(const Screen& screen, Viewport& viewport);
    KeyPad(const KeyPad&) = delete;
    KeyPad& operator=(const KeyPad&) = delete;

    // A screen with no box has no pad and no button.
    bool available() const;
    bool shown() const { return shown_; }
    void setShown(bool shown);
    void toggle() { setShown(!shown_); }
    // Shown or hidden: the window keeps other room, and may need another size.
    std::function<void()> onChange;

    // The window's size changed: the pad and the screen take their places.
    void place();

    // The keys the focused box takes, none while the pad is hidden or no
    // box has the focus.
    PadKeys keys() const;
    std::vector<PadKey> layout() const;
    std::optional<PadKey> keyAt(PointF at) const;
    // The button that shows and hides the pad, in window pixels.
    std::optional<RectF> button() const;
    // The pad's whole place (button and keys, shown or not): input there is
    // the pad's, never the screen's.
    bool covers(PointF at) const;
    PadSide side() const { return side_; }
    // Key side in window pixels.
    double keySize() const { return unit_ * kKey; }

    // The size of the window when it is neither maximised nor full screen.
    SizeF normalWindow() const;

  private:
    RectF padRect() const;
    RectF cell(int column, int row) const;

    const Screen& screen_;
    Viewport& viewport_;
    bool shown_ = false;
    PadSide side_ = PadSide::Right;
    double unit_ = 1;  // the pad's scale
};

}  // namespace ui
