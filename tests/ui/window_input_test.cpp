// A window's input as every binding reports it: keys by their physical
// names, the pointer in window pixels on an enlarged screen, fingers, the
// caret's blinking, what the pointer shows, dialogs over their screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/driver.h"
#include "ui/key_names.h"
#include "ui/keys.h"
#include "ui/window_input.h"

namespace {

using ui::PointF;

// A screen of 792×566 pixels with a box, a clickable hand label, a
// draggable picture and a box that takes double clicks.
class Desk : public ui::Screen {
  public:
    Desk() : Screen("Desk", {.caption = "banco"}) {
        box.onKeyPress = [this](int& key) { log += "press:" + std::to_string(key) + ";"; };
        box.onKeyUp = [this](int code, int shift) {
            log += "up:" + std::to_string(code) + (shift ? "+" + std::to_string(shift) : "") + ";";
            if (advanceOnRelease) advanceFocus();
        };
        other.onKeyPress = [this](int& key) { log += "other-press:" + std::to_string(key) + ";"; };
        other.onDblClick = [this] { log += "dblclick;"; };
        other.onClick = [this] { log += "box-click;"; };
        hand.onClick = [this] { log += "click;"; };
        bead.onMouseDown = [this](const ui::MouseEvent&) { drag(bead); };
    }
    void Form_DragDrop(ui::Control& source, int, int) override { log += "drop:" + source.name() + ";"; }
    void Form_DragOutside(ui::Control& source) override { log += "outside:" + source.name() + ";"; }

    // 1500 twips = 100 px from the top-left corner, 1500 twips wide.
    ui::Label hand{this,
                   "hand",
                   {.left = 1500,
                    .top = 1500,
                    .width = 1500,
                    .height = 1500,
                    .pointer = ui::Pointer::Hand,
                    .toolTip = "DAMMI"}};
    ui::Image bead{
        this, "bead", {.left = 4500, .top = 1500, .width = 750, .height = 750, .dragIcon = "bead"}};
    ui::TextBox box{this,
                    "box",
                    {.left = 1500,
                     .top = 4500,
                     .width = 1500,
                     .height = 1500,
                     .pointer = ui::Pointer::Pen,
                     .tabIndex = 1}};
    ui::TextBox other{
        this, "other", {.left = 4500, .top = 4500, .width = 1500, .height = 1500, .tabIndex = 2}};

    std::string log;
    bool advanceOnRelease = false;
};

class Note : public ui::Screen {
  public:
    Note() : Screen("Note", {.caption = "avviso", .width = 4830, .height = 3600}) {}
};

// Records what a binding is asked to do.
struct RecordingHost : ui::ScreenHost {
    std::vector<std::string> asked;
    std::vector<std::function<void()>> waiting;
    void bringForward(ui::Screen& dialog) override { asked.push_back("forward:" + dialog.formName()); }
    void toggleFullScreen() override { asked.push_back("fullscreen"); }
    void afterDeliveredInput(std::function<void()> then) override { waiting.push_back(std::move(then)); }
};

class WindowInputTest : public ::testing::Test {
  protected:
    ui::Driver driver;
    Desk& desk = driver.screen<Desk>();
    void SetUp() override { driver.show<Desk>(); }
    ui::WindowInput& window() { return driver.window(desk); }
};

TEST(KeyNames, EachPhysicalKeyHasOneCodeOnEveryLayout) {
    struct Case {
        const char* code;
        char32_t produced;
        int keyCode;
    } cases[] = {
        {"Digit1", U'1', 49},
        {"Digit1", U'&', 49},  // French: the digit needs Shift
        {"Digit0", U'à', 48},
        {"Digit7", U'7', 55},
        {"Numpad0", U'0', 96},
        {"Numpad9", U'9', 105},
        {"Numpad1", 0, ui::key::kEnd},  // no NumLock: the key under the digit
        {"Numpad8", 0, ui::key::kUp},
        {"Numpad5", 0, ui::key::kClear},
        {"KeyA", U'q', 65},
        {"KeyZ", U'z', 90},
        {"Backspace", 8, 8},
        {"Tab", 0, 9},
        {"Enter", 13, 13},
        {"NumpadEnter", 13, 13},
        {"ShiftLeft", 0, 16},
        {"ShiftRight", 0, 16},
        {"Escape", 27, 27},
        {"ArrowLeft", 0, 37},
        {"Delete", 0, 46},
        {"NumLock", 0, 144},
        {"F6", 0, 117},
        {"IntlRo", U'\\', 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::keyCodeFor(c.code, c.produced), c.keyCode) << c.code;
    }
    for (int code : {48, 57, 65, 90, 96, 105, 8, 9, 13, 16, 27, 37, 46, 117}) {
        EXPECT_EQ(ui::keyCodeFor(ui::keyNameFor(code), code >= 96 && code <= 105 ? U'0' : 0), code) << code;
    }
}

TEST(KeyNames, WhichCharacterAKeyTypes) {
    struct Case {
        const char* code;
        char32_t produced;
        int shift;
        char32_t typed;
    } cases[] = {
        {"Digit5", U'5', 0, U'5'},
        {"Digit5", U'(', 0, U'('},
        {"KeyE", U'È', ui::kShiftKey, U'È'},
        {"Backspace", 0, 0, 8},
        {"Enter", U'\r', 0, 13},
        {"Escape", 0, 0, 27},
        {"Tab", U'\t', 0, 0},
        {"KeyC", 3, ui::kCtrlKey, 3},
        {"KeyC", U'c', ui::kCtrlKey, 3},
        {"KeyQ", 0, ui::kCtrlKey, 17},  // the letter printed on the key, where the platform tells none
        {"Digit1", U'1', ui::kCtrlKey, U'1'},
        {"Delete", 127, 0, 0},
        {"KeyA", 0x1b, 0, 0},
        {"ArrowUp", 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::typedCharacter(c.code, c.produced, c.shift), c.typed) << c.code;
    }
}

TEST_F(WindowInputTest, AReleaseCarriesTheCodeItsKeyWentDownWith) {
    // French layout: Shift with the "1" key types 1; Shift goes up first.
    window().keyDown("ShiftLeft", 0, ui::kShiftKey);
    window().keyDown("Digit1", U'1', ui::kShiftKey);
    window().keyUp("ShiftLeft", 0);
    window().keyUp("Digit1", 0);
    EXPECT_EQ(desk.log, "press:49;up:16;up:49;");
    EXPECT_EQ(desk.box.text, "1");
}

TEST_F(WindowInputTest, AHeldKeyTypesAgainAndIsReleasedOnce) {
    window().keyDown("Digit4", U'4', 0);
    window().keyDown("Digit4", U'4', 0, true);
    // A window system's repeat: a release and a press together.
    window().holdKeyUp("Digit4", 0);
    window().keyDown("Digit4", U'4', 0, true);
    window().keyUp("Digit4", 0);
    EXPECT_EQ(desk.log, "press:52;press:52;press:52;up:52;");
    EXPECT_EQ(desk.box.text, "444");
}

TEST_F(WindowInputTest, AReleaseWhosePressNeverReachedTheWindowIsNoKeystroke) {
    // A screen reader took the press; the release came to the window.
    window().keyUp("Numpad8", 0);
    window().keyUp("Digit3", 0);
    EXPECT_EQ(desk.log, "");
    // A press in the screen's earlier window is not this window's either.
    window().keyDown("Digit3", U'3', 0);
    desk.unload();
    driver.show<Desk>();
    desk.log.clear();
    window().keyUp("Digit3", 0);
    EXPECT_EQ(desk.log, "");
}

TEST_F(WindowInputTest, AHeldBackReleaseGoesOutBeforeOtherInputThenItsFocusMove) {
    RecordingHost host;
    driver.registry().setHost(&host);
    desk.advanceOnRelease = true;
    window().keyDown("Digit4", U'4', 0);
    window().holdKeyUp("Digit4", 0);
    EXPECT_EQ(desk.log, "press:52;");
    // The next key is another one: the release is sent first, and the focus
    // move its KeyUp asked for comes before the new key.
    window().keyDown("Digit5", U'5', 0);
    EXPECT_EQ(desk.log, "press:52;up:52;other-press:53;");
    EXPECT_EQ(driver.focusedName(), "other");
    // The binding's own call after delivered input finds nothing left.
    for (auto& then : host.waiting) then();
    EXPECT_EQ(driver.focusedName(), "other");
    driver.registry().setHost(nullptr);
}

TEST_F(WindowInputTest, AHeldBackReleaseGoesOutWhenTheBindingSaysSo) {
    window().keyDown("Digit4", U'4', 0);
    window().holdKeyUp("Digit4", 0);
    EXPECT_TRUE(window().holdsKeyUp("Digit4"));
    window().sendHeldKeyUp();
    EXPECT_EQ(desk.log, "press:52;up:52;");
    window().sendHeldKeyUp();
    EXPECT_EQ(desk.log, "press:52;up:52;");
}

TEST_F(WindowInputTest, TheWindowsOwnKeysNeverReachTheScreen) {
    RecordingHost host;
    driver.registry().setHost(&host);
    window().keyDown("F11", 0, 0);
    window().keyDown("F11", 0, 0, true);  // held: once
    window().keyUp("F11", 0);
    EXPECT_EQ(desk.log, "");
    EXPECT_EQ(host.asked, std::vector<std::string>{"fullscreen"});
    driver.registry().setHost(nullptr);
}

TEST_F(WindowInputTest, EscapeCancelsADrag) {
    window().pointerDown({315, 115}, ui::kLeftButton, 0);
    ASSERT_EQ(driver.registry().dragging(), &desk.bead);
    window().keyDown("Escape", 27, 0);
    EXPECT_EQ(driver.registry().dragging(), nullptr);
    EXPECT_EQ(desk.log, "outside:bead;");
}

TEST(Viewport, AnEnlargedScreenStandsCentredOnWholePixels) {
    ui::Viewport v(11880, 8490);  // 792×566
    EXPECT_EQ(v.scale(), 1.0);
    EXPECT_EQ(v.content(), (ui::RectF{0, 0, 792, 566}));
    v.resize({1920, 1080});
    double s = 1080.0 / 566;
    EXPECT_DOUBLE_EQ(v.scale(), s);
    ui::RectF c = v.content();
    EXPECT_EQ(c.x, std::floor((1920 - 792 * s) / 2));
    EXPECT_EQ(c.y, 0);
    ui::PointF t = v.twipsAt({c.x + 100 * s, 50 * s});
    EXPECT_NEAR(t.x, 1500, 1e-6);
    EXPECT_NEAR(t.y, 750, 1e-6);
    EXPECT_FALSE(v.onScreen({c.x - 1, 500}));
    ui::RectF r = v.twipsToWindow(1500, 750, 1500, 750);
    EXPECT_NEAR(r.x, c.x + 100 * s, 1e-9);
    EXPECT_NEAR(r.width, 100 * s, 1e-9);
    // A dialog at that scale, centred over its screen's window.
    ui::Viewport dialog(4830, 3600);
    ui::RectF place = ui::Viewport::dialogPlace(dialog, {0, 0, 1920, 1080}, s);
    EXPECT_EQ(place.width, std::round(322 * s));
    EXPECT_EQ(place.x, std::floor((1920 - place.width) / 2));
}

TEST_F(WindowInputTest, ThePointerOnAnEnlargedScreenReachesWhatTheChildSees) {
    window().resize({1584, 1400});  // twice the size, with a band above and below
    ui::RectF c = window().viewport().content();
    ASSERT_EQ(window().viewport().scale(), 2.0);
    window().pointerDown({c.x + 2 * 150, c.y + 2 * 150}, ui::kLeftButton, 0);
    window().pointerUp({c.x + 2 * 150, c.y + 2 * 150}, ui::kLeftButton, 0);
    EXPECT_EQ(desk.log, "click;");
    // In the band, a press reaches nothing, whatever lies beside it.
    desk.log.clear();
    window().pointerDown({c.x + 2 * 150, c.y - 2}, ui::kLeftButton, 0);
    window().pointerUp({c.x + 2 * 150, c.y + 2 * 150}, ui::kLeftButton, 0);
    EXPECT_EQ(desk.log, "");
    // A drag let go in the band ends outside the screen.
    window().pointerDown({c.x + 2 * 315, c.y + 2 * 115}, ui::kLeftButton, 0);
    window().pointerMove({c.x + 2 * 400, c.y + 2 * 300}, ui::kLeftButton, 0);
    window().pointerUp({c.x + 2 * 400, c.y - 3}, ui::kLeftButton, 0);
    EXPECT_EQ(desk.log, "outside:bead;");
}

TEST_F(WindowInputTest, WhatThePointerShows) {
    EXPECT_EQ(window().cursorAt({150, 150}).pointer, ui::Pointer::Hand);
    EXPECT_EQ(window().cursorAt({150, 350}).pointer, ui::Pointer::Pen);
    EXPECT_EQ(window().cursorAt({20, 20}).pointer, ui::Pointer::Arrow);
    EXPECT_EQ(window().tooltipAt({150, 150}), "DAMMI");
    EXPECT_EQ(window().tooltipAt({20, 20}), "");
    // Dragging, the drag icon follows the pointer wherever it goes.
    window().pointerDown({315, 115}, ui::kLeftButton, 0);
    EXPECT_EQ(window().cursorAt({150, 150}), (ui::Cursor{ui::Pointer::Arrow, "bead"}));
    window().pointerUp({20, 20}, ui::kLeftButton, 0);
    // A screen behind its dialog shows the arrow and no tooltip.
    desk.enabled = false;
    EXPECT_EQ(window().cursorAt({150, 150}).pointer, ui::Pointer::Arrow);
    EXPECT_EQ(window().tooltipAt({150, 150}), "");
}

TEST_F(WindowInputTest, ADialogStandsOverTheScreenItDisabledAndComesForwardWhenItIsTouched) {
    RecordingHost host;
    driver.registry().setHost(&host);
    desk.enabled = false;
    driver.show<Note>();
    ui::Screen& note = driver.screen<Note>();
    EXPECT_EQ(driver.registry().ownerOf(note), &desk);
    EXPECT_EQ(driver.registry().ownerOf(desk), nullptr);
    window().pointerDown({150, 150}, ui::kLeftButton, 0);
    window().keyDown("Digit1", U'1', 0);
    window().touchBegin(1, {150, 150}, 0);
    window().windowActivated();
    EXPECT_EQ(host.asked, std::vector<std::string>(4, "forward:Note"));
    EXPECT_EQ(desk.log, "");
    // A screen shown over an enabled one replaces it: no dialog.
    note.unload();
    desk.enabled = true;
    driver.show<Note>();
    EXPECT_EQ(driver.registry().ownerOf(note), nullptr);
    driver.registry().setHost(nullptr);
}

TEST_F(WindowInputTest, OneFingerIsTheLeftButton) {
    window().setDoubleTap(400, 10);
    window().touchBegin(7, {150, 150}, 1000);
    window().touchBegin(8, {350, 350}, 1010);  // a second finger changes nothing
    window().touchEnd(8, {350, 350}, 1020);
    window().touchEnd(7, {152, 151}, 1050);
    EXPECT_EQ(desk.log, "click;");
    // Two taps close in time and place in a box are a double click; far
    // apart, or late, they are two clicks.
    desk.log.clear();
    window().touchBegin(1, {350, 350}, 2000);
    window().touchEnd(1, {350, 350}, 2050);
    window().touchBegin(2, {353, 352}, 2300);
    window().touchEnd(2, {353, 352}, 2350);
    EXPECT_EQ(desk.log, "box-click;dblclick;");
    desk.log.clear();
    window().touchBegin(3, {350, 350}, 3000);
    window().touchEnd(3, {350, 350}, 3050);
    window().touchBegin(4, {350, 350}, 3500);
    window().touchEnd(4, {350, 350}, 3550);
    window().touchBegin(5, {370, 350}, 3600);
    window().touchEnd(5, {370, 350}, 3650);
    EXPECT_EQ(desk.log, "box-click;box-click;box-click;");
}

TEST_F(WindowInputTest, ALostOrCancelledTouchLetsGoWhatItHeld) {
    window().touchBegin(1, {315, 115}, 0);
    ASSERT_EQ(driver.registry().dragging(), &desk.bead);
    window().touchCancel();
    EXPECT_EQ(desk.log, "outside:bead;");
    desk.log.clear();
    window().touchBegin(2, {315, 115}, 1000);
    window().touchesEnded();  // the touch ended with no word of its finger
    EXPECT_EQ(desk.log, "outside:bead;");
    EXPECT_EQ(driver.registry().dragging(), nullptr);
}

TEST_F(WindowInputTest, TheCaretIsSteadyWhileTypingAndBlinksOtherwise) {
    ui::CaretBlink& caret = window().caret();
    int restarts = 0;
    caret.onRestart = [&](bool) { ++restarts; };
    EXPECT_TRUE(caret.on());
    EXPECT_TRUE(caret.tick());
    EXPECT_FALSE(caret.on());
    window().keyDown("Digit1", U'1', 0);
    EXPECT_TRUE(caret.on());
    EXPECT_EQ(restarts, 1);
    caret.tick();
    window().pointerDown({20, 20}, ui::kLeftButton, 0);
    EXPECT_TRUE(caret.on());
    EXPECT_EQ(restarts, 2);
    // With no open box in focus there is nothing to blink.
    desk.box.locked = true;
    EXPECT_FALSE(caret.tick());
    EXPECT_TRUE(caret.on());
}

}  // namespace
