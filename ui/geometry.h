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

// A rectangle, with the arithmetic of the painters' own (a null rectangle,
// of no width and no height, adds nothing to a union).
struct RectF {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectF&) const = default;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    PointF centre() const { return {x + width / 2, y + height / 2}; }
    bool isNull() const { return width == 0. && height == 0.; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    RectF translated(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
    RectF adjusted(double x1, double y1, double x2, double y2) const {
        return {x + x1, y + y1, width + x2 - x1, height + y2 - y1};
    }
    RectF united(const RectF& other) const;
    RectF intersected(const RectF& other) const;
    bool contains(const RectF& other) const;
    // Edges included: a point on the border of a window's screen is on it.
    bool contains(PointF p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }
    RectF centredOver(const RectF& other) const {
        return {other.x + (other.width - width) / 2, other.y + (other.height - height) / 2, width, height};
    }
};

}  // namespace ui
