// Where a screen stands in its window. A window larger than its screen (full
// screen, maximised) shows the screen enlarged by one uniform scale, centred
// on whole pixels, in a dark frame; every point of the window maps back to
// the screen's own twips. A dialog takes the scale of the screen it stands
// over and stands centred over it. The window may keep room for the
// program's own controls beside or below the screen (the key pad): the
// screen then fills what is left, and stays centred where it still can.
#pragma once

#include "ui/geometry.h"
#include "ui/values.h"

namespace ui {

inline constexpr double kTwipsPerPixel = 15.0;
// Around a screen enlarged to fill a window of another shape.
inline constexpr Color kFrameColour = 0x202020;

// Room kept free along the right edge and the bottom edge of a window.
struct Reserve {
    double right = 0, bottom = 0;
    bool operator==(const Reserve&) const = default;
};

class Viewport {
  public:
    // The screen's client area in twips; the window starts at its size.
    Viewport(int widthTwips, int heightTwips);

    // The screen's client area in pixels at 100 %.
    SizeF designSize() const { return design_; }
    void resize(SizeF window) { window_ = window; }
    SizeF window() const { return window_; }
    void setReserve(Reserve reserve) { reserve_ = reserve; }
    Reserve reserve() const { return reserve_; }
    // The scale the window would give the screen with no room kept free.
    double fullScale() const;

    double scale() const;
    // Where the screen stands in the window: whole pixels, so that an
    // enlarged screen is drawn as sharp as at 100 %.
    RectF content() const;
    bool onScreen(PointF windowPoint) const { return content().contains(windowPoint); }
    // A point of the window in the screen's twips (outside the screen for a
    // point in the frame).
    PointF twipsAt(PointF windowPoint) const;
    // A rectangle of the screen (pixels at 100 %) in the window.
    RectF toWindow(const RectF& screenPixels) const;
    // A rectangle in twips in the window.
    RectF twipsToWindow(int left, int top, int width, int height) const;

    // A dialog's window at the scale of the screen it stands over, centred
    // over that screen's window.
    static RectF dialogPlace(const Viewport& dialog, const RectF& ownerWindow, double ownerScale);

  private:
    SizeF design_;
    SizeF window_;
    Reserve reserve_;
};

}  // namespace ui
