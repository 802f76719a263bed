/*
 * Union, intersection and containment for RectF, where a width or height may be negative. The span
 * helper turns each side into its low and high ends, so united and intersected work on ordered
 * edges whichever way a side runs, while contains reads the raw edges and treats any rectangle
 * with a non-positive side as empty.
 */
#include "ui/geometry.h"

#include <algorithm>

namespace ui {

namespace {
// The low and high ends of a side that may run backwards.
struct Span {
    double low, high;
};
// For start 10 and length -4 this gives low 6 and high 10.
Span span(double start, double length) {
    return length < 0 ? Span{start + length, start} : Span{start, start + length};
}
}  // namespace

RectF RectF::united(const RectF& r) const {
    // Only a rectangle with both sides zero is skipped; one of width 0 and height 5 still
    // stretches the union.
    if (isNull()) return r;
    if (r.isNull()) return *this;
    Span x1 = span(x, width), x2 = span(r.x, r.width), y1 = span(y, height), y2 = span(r.y, r.height);
    double left = std::min(x1.low, x2.low), top = std::min(y1.low, y2.low);
    return {left, top, std::max(x1.high, x2.high) - left, std::max(y1.high, y2.high) - top};
}

RectF RectF::intersected(const RectF& r) const {
    Span x1 = span(x, width), x2 = span(r.x, r.width), y1 = span(y, height), y2 = span(r.y, r.height);
    // A side of zero length on either rectangle gives the null rectangle.
    for (const Span& s : {x1, x2, y1, y2}) {
        if (s.low == s.high) return {};
    }
    // Edges that only touch count as no overlap: x from 0 to 10 and from 10 to 20 give the null
    // rectangle.
    if (x1.low >= x2.high || x2.low >= x1.high || y1.low >= y2.high || y2.low >= y1.high) return {};
    double left = std::max(x1.low, x2.low), top = std::max(y1.low, y2.low);
    return {left, top, std::min(x1.high, x2.high) - left, std::min(y1.high, y2.high) - top};
}

bool RectF::contains(const RectF& r) const {
    if (isEmpty() || r.isEmpty()) return false;
    return r.left() >= left() && r.right() <= right() && r.top() >= top() && r.bottom() <= bottom();
}

}  // namespace ui
