#include "ui/key_pad.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/control.h"
#include "ui/screen.h"

namespace ui {

namespace {

// At 100 %: the air between keys and around the pad.
constexpr double kGap = 6;
constexpr double kMargin = 8;
// Keys across the pad, beside the screen and below it: the 26 letters and
// Backspace fill both grids, 3 by 9 and 9 by 3.
constexpr int kColumnsBeside = 3;
constexpr int kColumnsBelow = 9;
constexpr int kAcross = 3;

struct KeyText {
    std::string_view code;
    char32_t character;
    std::string_view label;
};

constexpr std::array<KeyText, 10> kDigits{{{"Digit1", U'1', "1"},
                                           {"Digit2", U'2', "2"},
                                           {"Digit3", U'3', "3"},
                                           {"Digit4", U'4', "4"},
                                           {"Digit5", U'5', "5"},
                                           {"Digit6", U'6', "6"},
                                           {"Digit7", U'7', "7"},
                                           {"Digit8", U'8', "8"},
                                           {"Digit9", U'9', "9"},
                                           {"Digit0", U'0', "0"}}};

constexpr std::array<KeyText, 26> kLetters{{
    {"KeyA", U'A', "A"}, {"KeyB", U'B', "B"}, {"KeyC", U'C', "C"}, {"KeyD", U'D', "D"}, {"KeyE", U'E', "E"},
    {"KeyF", U'F', "F"}, {"KeyG", U'G', "G"}, {"KeyH", U'H', "H"}, {"KeyI", U'I', "I"}, {"KeyJ", U'J', "J"},
    {"KeyK", U'K', "K"}, {"KeyL", U'L', "L"}, {"KeyM", U'M', "M"}, {"KeyN", U'N', "N"}, {"KeyO", U'O', "O"},
    {"KeyP", U'P', "P"}, {"KeyQ", U'Q', "Q"}, {"KeyR", U'R', "R"}, {"KeyS", U'S', "S"}, {"KeyT", U'T', "T"},
    {"KeyU", U'U', "U"}, {"KeyV", U'V', "V"}, {"KeyW", U'W', "W"}, {"KeyX", U'X', "X"}, {"KeyY", U'Y', "Y"},
    {"KeyZ", U'Z', "Z"},
}};

constexpr KeyText kBackspace{"Backspace", 8, ""};
constexpr std::string_view kBackspaceName = "cancella";

// Whole pixels at the pad's scale, never more than the room allows.
struct Sizes {
    double key, gap, margin;
    explicit Sizes(double unit)
        : key(std::floor(KeyPad::kKey * unit)),
          gap(std::floor(kGap * unit)),
          margin(std::floor(kMargin * unit)) {}
    // The depth of the band the shown pad needs beside or below the screen.
    double band() const { return kAcross * key + (kAcross - 1) * gap + 2 * margin; }
    // The button alone.
    double strip() const { return key + 2 * margin; }
    // The pad's length along the screen: the button, then ten rows of keys.
    double length() const { return 10 * key + 10 * gap; }
};

// The band at 100 %.
const double kBandUnits = Sizes(1).band();

}  // namespace

KeyPad::KeyPad(const Screen& screen, Viewport& viewport) : screen_(screen), viewport_(viewport) {
    place();
}

bool KeyPad::available() const {
    return std::any_of(screen_.controls().begin(), screen_.controls().end(),
                       [](const Control* c) { return c->kind() == Kind::TextBox; });
}

void KeyPad::setShown(bool shown) {
    if (shown && !available()) return;
    if (shown == shown_) return;
    shown_ = shown;
    place();
    if (onChange) onChange();
}

void KeyPad::place() {
    if (!available()) {
        viewport_.setReserve({});
        return;
    }
    SizeF design = viewport_.designSize(), window = viewport_.window();
    double full = viewport_.fullScale();
    double besideRoom = (window.width - design.width * full) / 2;
    double belowRoom = (window.height - design.height * full) / 2;
    // The pad takes the dark band beside the enlarged screen, its keys as
    // large as the band allows up to the screen's own scale; where no band
    // holds it, the screen makes room for 48-pixel keys on the side that
    // leaves it larger.
    if (besideRoom >= kBandUnits) {
        side_ = PadSide::Right;
        unit_ = std::min(full, besideRoom / kBandUnits);
    } else if (belowRoom >= kBandUnits) {
        side_ = PadSide::Below;
        unit_ = std::min(full, belowRoom / kBandUnits);
    } else {
        unit_ = 1;
        double band = Sizes(1).band();
        double besideScale = std::min((window.width - band) / design.width, window.height / design.height);
        double belowScale = std::min(window.width / design.width, (window.height - band) / design.height);
        side_ = besideScale >= belowScale ? PadSide::Right : PadSide::Below;
    }
    Sizes sizes(unit_);
    double room = side_ == PadSide::Right ? besideRoom : belowRoom;
    double depth = shown_ ? sizes.band() : sizes.strip();
    // Hidden, only the button needs room: where the band holds it with a
    // little air, the screen stands exactly as it would with no pad at all.
    if (!shown_ && room >= sizes.key + sizes.gap) depth = 0;
    viewport_.setReserve(side_ == PadSide::Right ? Reserve{depth, 0} : Reserve{0, depth});
}

RectF KeyPad::padRect() const {
    Sizes sizes(unit_);
    RectF c = viewport_.content();
    SizeF window = viewport_.window();
    double length = sizes.length();
    double across = kAcross * sizes.key + (kAcross - 1) * sizes.gap;
    if (side_ == PadSide::Right) {
        double y =
            std::clamp(std::floor(c.y + (c.height - length) / 2), 0.0, std::max(0.0, window.height - length));
        return {std::ceil(c.right()) + sizes.margin, y, across, length};
    }
    double x =
        std::clamp(std::floor(c.x + (c.width - length) / 2), 0.0, std::max(0.0, window.width - length));
    return {x, std::ceil(c.bottom()) + sizes.margin, length, across};
}

std::optional<RectF> KeyPad::button() const {
    if (!available()) return std::nullopt;
    RectF pad = padRect();
    Sizes sizes(unit_);
    // Where the pad would start; alone in a narrow band, the button keeps
    // inside the window.
    SizeF window = viewport_.window();
    return RectF{std::min(pad.x, window.width - sizes.key), std::min(pad.y, window.height - sizes.key),
                 sizes.key, sizes.key};
}

RectF KeyPad::cell(int column, int row) const {
    RectF pad = padRect();
    Sizes sizes(unit_);
    double step = sizes.key + sizes.gap;
    double x = pad.x, y = pad.y;
    if (side_ == PadSide::Right) {
        y += sizes.key + 2 * sizes.gap;
    } else {
        x += sizes.key + 2 * sizes.gap;
    }
    return {x + column * step, y + row * step, sizes.key, sizes.key};
}

PadKeys KeyPad::keys() const {
    if (!shown_ || !screen_.isLoaded()) return PadKeys::None;
    const Control* box = screen_.focused();
    if (!box || box->kind() != Kind::TextBox) return PadKeys::None;
    return box->takesWords ? PadKeys::Letters : PadKeys::Digits;
}

std::vector<PadKey> KeyPad::layout() const {
    std::vector<PadKey> placed;
    auto add = [&](const KeyText& key, std::string_view name, int column, int row) {
        placed.push_back({key.code, key.character, key.label, name, cell(column, row)});
    };
    bool beside = side_ == PadSide::Right;
    int columns = beside ? kColumnsBeside : kColumnsBelow;
    switch (keys()) {
        case PadKeys::None:
            break;
        case PadKeys::Digits:
            // 1 to 9 as on a telephone, then 0; Backspace last, bottom right,
            // as for the letters.
            for (int i = 0; i < 9; ++i) add(kDigits[i], kDigits[i].label, i % columns, i / columns);
            if (beside) {
                add(kDigits[9], kDigits[9].label, 1, 3);
                add(kBackspace, kBackspaceName, 2, 3);
            } else {
                add(kDigits[9], kDigits[9].label, 0, 1);
                add(kBackspace, kBackspaceName, kColumnsBelow - 1, 1);
            }
            break;
        case PadKeys::Letters: {
            int i = 0;
            for (const KeyText& letter : kLetters) {
                add(letter, letter.label, i % columns, i / columns);
                ++i;
            }
            add(kBackspace, kBackspaceName, i % columns, i / columns);
            break;
        }
    }
    return placed;
}

std::optional<PadKey> KeyPad::keyAt(PointF at) const {
    for (const PadKey& key : layout()) {
        if (key.place.contains(at)) return key;
    }
    return std::nullopt;
}

bool KeyPad::covers(PointF at) const {
    if (!available()) return false;
    if (!shown_) return button()->contains(at);
    return padRect().contains(at);
}

SizeF KeyPad::normalWindow() const {
    SizeF design = viewport_.designSize();
    if (!available()) return design;
    Sizes sizes(1);
    return {design.width + (shown_ ? sizes.band() : sizes.strip()), design.height};
}

}  // namespace ui
