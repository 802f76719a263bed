/*
 * Maps a screen laid out in twips onto a window of any size: the constructor turns twips into
 * design pixels, scale takes the smaller width or height ratio after the kept room, and content
 * places the scaled screen on whole pixels. twipsAt and toWindow both go through content and
 * scale, so they stay inverse as the window or reserve changes.
 */
#include "ui/viewport.h"

#include <algorithm>
#include <cmath>

namespace ui {

Viewport::Viewport(int widthTwips, int heightTwips)
    : design_{std::round(widthTwips / kTwipsPerPixel), std::round(heightTwips / kTwipsPerPixel)},
      window_(design_) {}

double Viewport::fullScale() const {
    // A design side of zero or less would divide by zero, so scale 1 is used.
    if (design_.width <= 0 || design_.height <= 0) return 1.0;
    return std::min(window_.width / design_.width, window_.height / design_.height);
}

double Viewport::scale() const {
    if (design_.width <= 0 || design_.height <= 0) return 1.0;
    return std::min((window_.width - reserve_.right) / design_.width,
                    (window_.height - reserve_.bottom) / design_.height);
}

RectF Viewport::content() const {
    double s = scale();
    double width = design_.width * s, height = design_.height * s;
    // Centred in the window, unless that would reach into the room kept free.
    double x = std::min((window_.width - width) / 2, window_.width - reserve_.right - width);
    double y = std::min((window_.height - height) / 2, window_.height - reserve_.bottom - height);
    return {std::floor(x), std::floor(y), width, height};
}

PointF Viewport::twipsAt(PointF p) const {
    RectF c = content();
    // At scale 2 a window pixel spans 7.5 twips.
    double perPixel = kTwipsPerPixel / scale();
    return {(p.x - c.x) * perPixel, (p.y - c.y) * perPixel};
}

RectF Viewport::toWindow(const RectF& pixels) const {
    RectF c = content();
    double s = scale();
    return {c.x + pixels.x * s, c.y + pixels.y * s, pixels.width * s, pixels.height * s};
}

RectF Viewport::twipsToWindow(int left, int top, int width, int height) const {
    return toWindow(
        {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel});
}

RectF Viewport::dialogPlace(const Viewport& dialog, const RectF& ownerWindow, double ownerScale) {
    // Whole pixels, as a window's size is.
    RectF place{0, 0, std::round(dialog.design_.width * ownerScale),
                std::round(dialog.design_.height * ownerScale)};
    place = place.centredOver(ownerWindow);
    return {std::floor(place.x), std::floor(place.y), place.width, place.height};
}

}  // namespace ui
