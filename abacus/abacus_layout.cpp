/*
 * Computes the screen geometry and spoken names of a four-rod abacus, builds the widgets the
 * module's two abacus screens share, and draws a random number for a chosen range. Each place's
 * column data sits in one table indexed by the Place value. info(), beadName(), placeName() and
 * rodName() all read that table, so its order, thousands to units, must match the enum's.
 * AbacusLayout holds only the base line's height; every vertical position of rods, beads, headings
 * and digit squares is an offset from it, while horizontal positions come from the table. The
 * returned ui::Props are plain descriptions that the screens pass to their controls' constructors.
 */
#include "abacus/abacus_layout.h"

#include <cmath>

#include "app/credits.h"
#include "frame/exercise_frame.h"

namespace abacus {

// Built anew at each call from the credit line, one space and the module title.
std::string moduleCaption() {
    return std::string(app::kCreditLine) + " " +
           "IL NUMERO: I numeri entro 1000 in lettere e in cifre          a.s.  2007-08";
}

namespace {
// Thousands, hundreds, tens, units, as the rods stand from left to right.
constexpr std::array<PlaceInfo, 4> kPlaceInfo = {{
    {"k", 1000, kYellow, 1, 3960, 4200},
    {"h", 100, kGreen, 9, 5040, 5280},
    {"da", 10, kRed, 9, 6120, 6360},
    {"u", 1, kBlue, 9, 7200, 7440},
}};
// The places as the child says them, in the same order.
constexpr std::array<const char*, 4> kPlaceNames = {"migliaia", "centinaia", "decine", "unità"};
// The base line runs from 360 left of the thousands rod (4200) to 360 right of the units rod
// (7440).
constexpr int kBaseLeft = 3840;
constexpr int kBaseRight = 7800;
// Extra width on each side of a heading: 495 + 2 * 240 gives a 975-wide heading whose centre,
// beadLeft + 247.5, is the bead's centre too.
constexpr int kHeadingMargin = 240;
}  // namespace

std::string beadName(Place place) {
    static constexpr std::array<const char*, 4> kColours = {"gialla", "verde", "rossa", "blu"};
    // The Place value indexes both name tables, so Place::Units, index 3, gives "pallina blu delle
    // unità".
    auto i = static_cast<std::size_t>(place);
    return std::string("pallina ") + kColours[i] + " delle " + kPlaceNames[i];
}

std::string placeName(Place place) {
    return kPlaceNames[static_cast<std::size_t>(place)];
}

std::string rodName(Place place) {
    return std::string("asta delle ") + kPlaceNames[static_cast<std::size_t>(place)];
}

// Returns a reference into the static table, valid for the whole run; place must be one of the
// four enumerators.
const PlaceInfo& AbacusLayout::info(Place place) {
    return kPlaceInfo[static_cast<std::size_t>(place)];
}

// A horizontal line of zero height at base_, drawn three wide, with both ends on the same y.
ui::Props AbacusLayout::baseLine() const {
    return {.left = kBaseLeft,
            .top = base_,
            .width = kBaseRight - kBaseLeft,
            .height = 0,
            .x1 = kBaseLeft,
            .y1 = base_,
            .x2 = kBaseRight,
            .y2 = base_,
            .borderWidth = 3};
}

// A vertical line from the base up to rodTop(), 4560 above it: with base 6120 the rod spans 6120
// up to 1560 at its table x, for example 7440 for the units.
ui::Props AbacusLayout::rod(Place place) const {
    int x = info(place).rodX;
    return {.left = x,
            .top = rodTop(),
            .width = 0,
            .height = base_ - rodTop(),
            .x1 = x,
            .y1 = base_,
            .x2 = x,
            .y2 = rodTop(),
            .borderWidth = 2,
            .accessibleName = rodName(place)};
}

// The circle sits in the place's bead column at beadTop(position): with base 6120, position 1 gets
// top 5520 and position 9 top 1680, which is 120 below the rod's top at 1560.
ui::Props AbacusLayout::bead(Place place, int position) const {
    return {.left = info(place).beadLeft,
            .top = beadTop(position),
            .width = kBeadSize,
            .height = kBeadSize,
            .fillColor = info(place).color,
            .borderColor = ui::kBlack,
            .geometry = ui::Geometry::Circle,
            .accessibleName = beadName(place)};
}

ui::Props AbacusLayout::heading(Place place, const char* caption) const {
    // Centred under the bead but wider than it, so "da" in its large font is
    // not cut; the rods stand far enough apart for that.
    return {.left = info(place).beadLeft - kHeadingMargin,
            .top = headingTop(),
            .width = kBeadSize + 2 * kHeadingMargin,
            .height = kBeadSize,
            .caption = caption,
            .foreColor = info(place).color,
            .font = kBigFont,
            .alignment = ui::Align::Centre};
}

// Shares the bead's column and 495 size and sits 600 below the base line, so each digit stands
// right under its rod.
ui::Props AbacusLayout::digit(Place place) const {
    return {.left = info(place).beadLeft,
            .top = digitTop(),
            .width = kBeadSize,
            .height = kBeadSize,
            .foreColor = info(place).color,
            .font = kBigFont,
            .alignment = ui::Align::Centre};
}

// Each screen passes its own control name for the "1000" label. The first ten labels step 480
// apart from 4560 with width 375, while "100" is wider (495) and "1000" starts 600 after it with
// width 735.
std::array<RangeChoice, 11> abacusRangeRow(const char* thousandName) {
    return {{
        {"Label6", "10", 10, 4560, 375},
        {"Label7", "20", 20, 5040, 375},
        {"Label10", "30", 30, 5520, 375},
        {"Label11", "40", 40, 6000, 375},
        {"Label12", "50", 50, 6480, 375},
        {"Label13", "60", 60, 6960, 375},
        {"Label14", "70", 70, 7440, 375},
        {"Label15", "80", 80, 7920, 375},
        {"Label17", "90", 90, 8400, 375},
        {"Label16", "100", 100, 8880, 495},
        {thousandName, "1000", 1000, 9480, 735},
    }};
}

// Every range label gets height 375 and the range font; the only thing added to the board label is
// the hand pointer.
ui::Props rangeLabel(const RangeChoice& choice, int top) {
    ui::Props props = boardLabel(choice.left, top, choice.width, 375, choice.caption, kRangeFont);
    props.pointer = ui::Pointer::Hand;
    return props;
}

// Compares by address, so chosen must be one of the row's own labels to get the frame; every other
// label gets border style 0, which clears the earlier choice.
void frameChosenRange(const std::array<ui::Label*, 11>& row, const ui::Label& chosen) {
    for (ui::Label* label : row) label->borderStyle = label == &chosen ? 1 : 0;
}

ui::Props boardLabel(int left, int top, int width, int height, const char* caption, ui::Font font,
                     ui::Align alignment) {
    return frame::layout::whiteLabel(left, top, width, height, caption, font, alignment);
}

// A 960-square stretched computer picture with a hand pointer; the screens wire its click to
// drawing a new number.
ui::Props computerPicture(int left, int top, const char* toolTip) {
    return {.left = left,
            .top = top,
            .width = 960,
            .height = 960,
            .pointer = ui::Pointer::Hand,
            .toolTip = toolTip,
            .picture = "computer",
            .stretch = true};
}

// Adds only the screen-reader name to the frame's back picture.
ui::Props backPicture(const char* toolTip) {
    ui::Props props = frame::layout::backPicture(toolTip);
    props.accessibleName = "TORNA AL MENU";
    return props;
}

ui::Props face(const char* asset, int left, int top) {
    return frame::layout::face(asset, left, top);
}

// The clock reseed comes before any draw. The fixed draw order below, units first, decides which
// value of the sequence lands in which digit. Each draw is the floor of next() times count, so a
// next() of 0.37 gives draw(10) = 3.
Digits drawDigits(ui::RandomSource& random, int limite) {
    // The draws run in double precision: a single-precision product could
    // round r just below 1 up to a whole number and give a digit too many.
    auto draw = [&random](int count) { return static_cast<int>(std::floor(random.next() * count)); };
    random.reseedFromClock();
    Digits d;
    // Range 1000 draws three full digits and then a thousands draw, the floor of next() times 9. A
    // draw of 1 throws the other digits away and gives 1000. Any other value leaves k at 0, so u
    // 2, da 7 and h 3 with migliaia 4 make 372.
    if (limite == 1000) {
        d.u = draw(10);
        d.da = draw(10);
        d.h = draw(10);
        d.migliaia = draw(9);
        if (d.migliaia == 1) d = {.u = 0, .da = 0, .h = 0, .k = 1, .migliaia = 1};
        return d;
    }
    // In the other ranges, range 10 keeps da at 0 and gives 0 to 9, while range 50 draws da as the
    // floor of next() times 5, so 0 to 4, and numbers up to 49.
    d.u = draw(10);
    // The range 90 draws its tens like the others, 0 to 8, and keeps every
    // unit, so numbers ending in 9 come too.
    if (limite >= 20) d.da = draw(limite / 10);
    return d;
}

}  // namespace abacus
