// The key pad beside the screen, as a child with a finger and no keyboard
// meets it: the keys the focused box takes, where the pad stands in every
// shape of window, when it shows and goes, and its keys delivered as the
// keyboard's to the box, which decides.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/program.h"
#include "ui/driver.h"
#include "ui/text.h"
#include "ui/window_input.h"

namespace {

using ui::PadKey;
using ui::PointF;
using ui::RectF;

bool overlaps(const RectF& a, const RectF& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

class KeyPadTest : public ::testing::Test {
  protected:
    ui::Driver d;
    double time = 0;

    void SetUp() override {
        d.start(app::startProgram);
        d.click("Label2");  // the menu
    }
    void open(const char* entry) { d.click(entry); }
    ui::WindowInput& window() { return d.window(d.front()); }
    ui::KeyPad& pad() { return window().pad(); }

    std::vector<std::string> names() {
        std::vector<std::string> all;
        for (const PadKey& key : pad().layout()) all.emplace_back(key.name);
        return all;
    }
    const PadKey key(std::string_view name) {
        for (const PadKey& k : pad().layout()) {
            if (k.name == name) return k;
        }
        throw std::logic_error("no key " + std::string(name) + " on the pad");
    }
    // A finger on a key of the pad.
    void touch(std::string_view name) {
        PointF at = key(name).place.centre();
        time += 500;
        window().touchBegin(1, at, time);
        window().touchEnd(1, at, time + 80);
    }
    void touchAll(std::string_view text) {
        for (char c : text) touch(c == '\b' ? "cancella" : std::string(1, c));
    }
    // A tap on the screen, where a control stands.
    void tapOn(std::string_view control) {
        const ui::Control& c = d.control(control);
        RectF place = window().viewport().twipsToWindow(c.left, c.top, c.width, c.height);
        time += 1000;
        window().touchBegin(2, place.centre(), time);
        window().touchEnd(2, place.centre(), time + 80);
    }
    int number(std::string_view label) { return static_cast<int>(ui::readNumber(d.text(label))); }
};

const std::vector<std::string> kDigitNames{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "cancella"};

std::vector<std::string> letterNames() {
    std::vector<std::string> all;
    for (char c = 'A'; c <= 'Z'; ++c) all.emplace_back(1, c);
    all.emplace_back("cancella");
    return all;
}

TEST_F(KeyPadTest, ItOffersTheKeysTheFocusedBoxTakes) {
    open("Label14");  // numbers in words
    pad().setShown(true);
    d.click("Text2");  // the limit: digits
    EXPECT_EQ(names(), kDigitNames);
    EXPECT_EQ(key("7").code, "Digit7");
    EXPECT_EQ(key("cancella").code, "Backspace");
    touchAll("50");
    d.click("Label1");  // a number to write in words
    EXPECT_EQ(d.focusedName(), "Text1");
    EXPECT_EQ(names(), letterNames());
    EXPECT_EQ(key("Q").code, "KeyQ");
    EXPECT_EQ(key("Q").label, "Q");
    EXPECT_EQ(key("cancella").label, "");

    // The reading screen and the words and digits screen: their word boxes
    // take letters, the others digits.
    struct Case {
        const char* box;
        bool words;
    };
    d.click("Image5");   // back to the menu
    d.click("Label16");  // the abacus
    d.click("Image16");  // numbers in words and digits
    ASSERT_EQ(d.front().formName(), "Form16");
    pad().setShown(true);
    for (Case c : {Case{"Text1", false}, Case{"Text2", true}}) {
        d.click(c.box);
        EXPECT_EQ(names(), c.words ? letterNames() : kDigitNames) << c.box;
    }
    // No box with the focus, no keys; the button stays.
    d.control("Text1").enabled = false;
    d.control("Text2").enabled = false;
    EXPECT_EQ(d.front().focused(), nullptr);
    EXPECT_TRUE(names().empty());
    EXPECT_TRUE(pad().button().has_value());
}

TEST_F(KeyPadTest, AScreenWithNoBoxHasNoPadAndKeepsItsSize) {
    EXPECT_FALSE(pad().available());
    EXPECT_FALSE(pad().button().has_value());
    pad().setShown(true);
    EXPECT_FALSE(pad().shown());
    EXPECT_EQ(window().viewport().window(), (ui::SizeF{792, 566}));
    EXPECT_EQ(window().viewport().content(), (RectF{0, 0, 792, 566}));
}

TEST_F(KeyPadTest, TheNormalWindowGrowsToHoldThePadAndTheScreenStaysPut) {
    open("Label5");  // column addition
    // Hidden, the button stands beside the screen.
    EXPECT_EQ(window().viewport().window(), (ui::SizeF{856, 566}));
    EXPECT_EQ(window().viewport().content(), (RectF{0, 0, 792, 566}));
    RectF button = *pad().button();
    EXPECT_GE(button.x, 792);
    EXPECT_LE(button.right(), 856);
    EXPECT_GE(button.width, 48);
    pad().setShown(true);
    EXPECT_EQ(window().viewport().window(), (ui::SizeF{964, 566}));
    EXPECT_EQ(window().viewport().content(), (RectF{0, 0, 792, 566}));
    EXPECT_EQ(*pad().button(), button);  // it does not move under the finger
    pad().setShown(false);
    EXPECT_EQ(window().viewport().window(), (ui::SizeF{856, 566}));
}

// Whatever the window's shape, the pad stands beside or below the screen,
// never over it, its keys a finger's size: 48 pixels at 100 %, and never
// under 12 mm on a whiteboard of 1920×1080 at 75 inches.
TEST_F(KeyPadTest, InEveryWindowThePadStandsBesideOrBelowTheScreen) {
    open("Label14");
    d.click("Text2");
    const double millimetresPerPixel = 75 * 25.4 * 16 / std::hypot(16.0, 9.0) / 1920;
    struct Case {
        ui::SizeF window;
        ui::PadSide side;
    };
    for (Case c : {Case{{1920, 1080}, ui::PadSide::Right}, Case{{1600, 900}, ui::PadSide::Right},
                   Case{{1920, 1200}, ui::PadSide::Right}, Case{{1024, 768}, ui::PadSide::Right},
                   Case{{1280, 1024}, ui::PadSide::Below}, Case{{1080, 1920}, ui::PadSide::Below},
                   Case{{1200, 1100}, ui::PadSide::Below}}) {
        SCOPED_TRACE(std::to_string(c.window.width) + "x" + std::to_string(c.window.height));
        window().resize(c.window);
        ui::Viewport plain(11880, 8490);
        plain.resize(c.window);
        // Hidden: where the band holds the button, the screen stands as it
        // would with no pad at all. (A 4:3 display gives the screen more room
        // with the pad beside it than below.)
        pad().setShown(false);
        RectF hidden = window().viewport().content();
        // (The button and a little air, 54 pixels, at these sizes.)
        bool bandHoldsButton = c.window.width - plain.content().right() >= 54 ||
                               c.window.height - plain.content().bottom() >= 54;
        if (bandHoldsButton) {
            EXPECT_EQ(hidden, plain.content());
        }
        pad().setShown(true);
        RectF content = window().viewport().content();
        EXPECT_EQ(pad().side(), c.side);
        std::vector<PadKey> keys = pad().layout();
        ASSERT_EQ(keys.size(), 11u);
        std::vector<RectF> places{*pad().button()};
        for (const PadKey& k : keys) places.push_back(k.place);
        for (const RectF& place : places) {
            EXPECT_FALSE(overlaps(place, content));
            EXPECT_GE(place.x, 0);
            EXPECT_GE(place.y, 0);
            EXPECT_LE(place.right(), c.window.width);
            EXPECT_LE(place.bottom(), c.window.height);
            EXPECT_GE(place.width, 48);
            EXPECT_GE(place.height, 48);
            EXPECT_GE(place.width * millimetresPerPixel, 12);
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size(); ++j) EXPECT_FALSE(overlaps(places[i], places[j]));
        }
        // Where the band beside the enlarged screen holds the pad, the screen
        // keeps its place and its size.
        if (c.window.width - plain.content().right() >= 172) {
            EXPECT_EQ(content, plain.content());
        }
    }
}

TEST_F(KeyPadTest, APadKeyIsAKeyOfTheKeyboardJudgedAtItsRelease) {
    open("Label5");  // column addition without carry
    d.setClock(40000);
    d.click("Label6");  // "DAMMI I NUMERI"
    tapOn("Text6");     // the finger gives the units box the focus, and the pad comes
    ASSERT_TRUE(pad().shown());
    ASSERT_EQ(d.focusedName(), "Text6");
    int units = (number("Label11") + number("Label13")) % 10;
    int tens = number("Label3") + number("Label12");
    std::string wrong = std::to_string((units + 1) % 10);

    // Held down, the key has typed its digit but is not yet judged.
    PointF at = key(wrong).place.centre();
    window().pointerDown(at, ui::kLeftButton, 0);
    EXPECT_EQ(d.text("Text6"), wrong);
    EXPECT_FALSE(d.control("Image3").visible);
    // It does not repeat, however long it is held and wherever the pointer
    // goes over the pad; the focus stays in the box.
    window().pointerMove(key("cancella").place.centre(), ui::kLeftButton, 0);
    EXPECT_EQ(d.text("Text6"), wrong);
    EXPECT_EQ(d.focusedName(), "Text6");
    EXPECT_EQ(window().cursorAt(at).pointer, ui::Pointer::Arrow);
    window().pointerUp(at, ui::kLeftButton, 0);
    EXPECT_TRUE(d.control("Image3").visible);  // sad
    EXPECT_EQ(d.control("Text6").foreColor, ui::kRed);
    EXPECT_EQ(d.focusedName(), "Text6");

    // The box decides as for a real key: a new digit replaces the wrong one.
    touch(std::to_string(units));
    EXPECT_EQ(d.text("Text6"), std::to_string(units));
    EXPECT_TRUE(d.control("Image2").visible);  // happy
    EXPECT_EQ(d.focusedName(), "Text5");       // the focus moved on, as the screen asks
    touch(std::to_string(tens));
    EXPECT_EQ(d.text("Text5"), std::to_string(tens));
    EXPECT_EQ(d.control("Text5").foreColor, ui::kWhite);
    EXPECT_EQ(d.text("Label19"), "1");  // SU
    EXPECT_EQ(d.text("Label15"), "0");  // ESATTI: the units were wrong at first
}

TEST_F(KeyPadTest, WordsAreTypedInLettersAndBackspaceDeletes) {
    open("Label14");
    pad().setShown(true);
    d.click("Text2");
    touchAll("9");
    d.click("Label1");
    // X is in no number's word: the screen's filter drops it, as it drops
    // the keyboard's.
    touchAll("VENX");
    EXPECT_EQ(d.text("Text1"), "VEN");
    touch("cancella");
    EXPECT_EQ(d.text("Text1"), "VE");
}

TEST_F(KeyPadTest, ItComesAfterATouchOrFromItsButtonAndGoesAtARealKey) {
    open("Label5");
    EXPECT_FALSE(pad().shown());
    // The mouse on the button shows it, and again hides it; the screen sees
    // nothing of it.
    RectF button = *pad().button();
    window().pointerDown(button.centre(), ui::kLeftButton, 0);
    EXPECT_FALSE(pad().shown());  // a button acts when let go
    window().pointerUp(button.centre(), ui::kLeftButton, 0);
    EXPECT_TRUE(pad().shown());
    window().pointerDown(pad().button()->centre(), ui::kLeftButton, 0);
    window().pointerUp(pad().button()->centre(), ui::kLeftButton, 0);
    EXPECT_FALSE(pad().shown());
    // Pressed on the button and let go elsewhere: nothing.
    window().pointerDown(pad().button()->centre(), ui::kLeftButton, 0);
    window().pointerUp({400, 300}, ui::kLeftButton, 0);
    EXPECT_FALSE(pad().shown());

    // A tap anywhere on the screen brings it; a key of the keyboard sends it away.
    tapOn("Label1");
    EXPECT_TRUE(pad().shown());
    window().keyDown("ShiftLeft", 0, ui::kShiftKey);
    window().keyUp("ShiftLeft", 0);
    EXPECT_FALSE(pad().shown());
    // A finger on the button hides it as the mouse does, and is no tap on the screen.
    tapOn("Label1");
    ASSERT_TRUE(pad().shown());
    time += 1000;
    window().touchBegin(3, pad().button()->centre(), time);
    window().touchEnd(3, pad().button()->centre(), time + 50);
    EXPECT_FALSE(pad().shown());

    // Nothing of it is kept: the screen loaded again starts without it.
    tapOn("Label1");
    ASSERT_TRUE(pad().shown());
    d.click("Image5");  // "TORNA A MENU"
    d.click("Label5");
    EXPECT_FALSE(pad().shown());
}

TEST_F(KeyPadTest, ACancelledTouchLetsTheKeyUp) {
    open("Label14");
    pad().setShown(true);
    d.click("Text2");
    window().touchBegin(1, key("4").place.centre(), 0);
    EXPECT_EQ(d.text("Text2"), "4");
    ASSERT_TRUE(window().padKeyHeld().has_value());
    window().touchCancel();
    EXPECT_FALSE(window().padKeyHeld().has_value());
    // Its release went out: the next key is a key of its own.
    touch("2");
    EXPECT_EQ(d.text("Text2"), "42");
}

}  // namespace
