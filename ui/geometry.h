// Points and rectangles in a window's pixels, as the bindings report them.
#pragma once

#include <algorithm>

namespace ui {

struct PointF {
    double x = 0, y = 0;
    bool operator==(const PointF&) const = default;
};

struct SizeF {
    double width = 0, height = 0;
    bool operator==(const SizeF&) const = default;
};

struct RectF {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectF&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    PointF centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Edges included: a point on the border of a window's screen is on it.
    bool contains(PointF p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    RectF centredOver(const RectF& other) const {
        return {other.x + (other.width - width) / 2, other.y + (other.height - height) / 2, width, height};
    }
};

}  // namespace ui
