// Every action from the keyboard: F6 between the boxes and the clickable
// controls, Tab and the arrows moving a highlight in reading order, Enter
// and Space clicking the highlighted control at its centre; the window's own
// keys never reach a screen, and the screens' tab order stays their own.
#include <gtest/gtest.h>

#include <string>

#include "app/program.h"
#include "ui/accessibility.h"
#include "ui/accessibility_tracker.h"
#include "ui/driver.h"
#include "ui/keyboard_navigation.h"

namespace {

std::string highlightedName(ui::Driver& driver) {
    ui::Control* c = ui::highlighted(driver.front());
    return c ? ui::accessibleName(*c) : std::string();
}

// Tabs until the named control is highlighted; false when it never is.
bool tabTo(ui::Driver& driver, const std::string& name) {
    for (int i = 0; i < 40; ++i) {
        if (highlightedName(driver) == name) return true;
        driver.onFront().tab();
    }
    return false;
}

TEST(KeyboardNavigation, OnTheTitleTabHighlightsAtOnceAndWraps) {
    ui::Driver driver;
    driver.start(app::startProgram);
    EXPECT_EQ(highlightedName(driver), "");
    driver.onFront().tab();
    std::string first = highlightedName(driver);
    EXPECT_FALSE(first.empty());
    // Forward through every clickable control comes back to the first.
    std::vector<std::string> visited{first};
    for (driver.onFront().tab(); highlightedName(driver) != first; driver.onFront().tab()) {
        visited.push_back(highlightedName(driver));
        ASSERT_LT(visited.size(), 10u);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"PROGRAMMA DI ARITMETICA", "ESCI DAl PROGRAMMA", "INFO"}));
    driver.onFront().tab(ui::kShiftKey);
    EXPECT_EQ(highlightedName(driver), visited.back());
    driver.key(ui::key::kRight);
    EXPECT_EQ(highlightedName(driver), first);
    driver.key(ui::key::kUp);
    EXPECT_EQ(highlightedName(driver), visited.back());
}

TEST(KeyboardNavigation, EnterAndSpaceClickTheHighlightedControl) {
    ui::Driver driver;
    driver.start(app::startProgram);
    ASSERT_TRUE(tabTo(driver, "PROGRAMMA DI ARITMETICA"));
    driver.key(ui::key::kEnter);
    EXPECT_EQ(driver.front().formName(), "Form1");
    EXPECT_FALSE(driver.isLoaded("Form12"));
    ASSERT_TRUE(tabTo(driver, "ADDIZIONI IN COLONNA SENZA CAMBIO ( somma entro 99 )"));
    driver.onFront().press(ui::key::kSpace, U' ');
    driver.onFront().release(ui::key::kSpace);
    EXPECT_EQ(driver.front().formName(), "Form4");
}

// The information box opens with its button highlighted; Enter closes it
// and the title takes input again.
TEST(KeyboardNavigation, ADialogHighlightsItsFirstButton) {
    ui::Driver driver;
    driver.start(app::startProgram);
    ASSERT_TRUE(tabTo(driver, "INFO"));
    driver.key(ui::key::kEnter);
    ASSERT_EQ(driver.front().formName(), "Form18");
    EXPECT_EQ(highlightedName(driver), "OK");
    ui::AccessibilityTracker tracker(driver.front());
    EXPECT_EQ(tracker.focus(), &driver.control("Label1"));
    // Its description gives the keys.
    std::string keys = ui::accessibleDescription(driver.front());
    for (const char* key : {"F6", "Tab", "Invio", "Spazio"})
        EXPECT_NE(keys.find(key), std::string::npos) << key;
    driver.key(ui::key::kEnter);
    EXPECT_FALSE(driver.isLoaded("Form18"));
    EXPECT_TRUE(driver.front().enabled);
}

// On an exercise: no box can take the focus before the first problem, so
// Tab highlights; F6 takes the keyboard to the boxes and back; the boxes'
// own Tab order is untouched, and no key of the window raises a KeyUp.
TEST(KeyboardNavigation, F6MovesBetweenTheBoxesAndTheButtons) {
    ui::Driver driver;
    driver.start(app::startProgram);
    driver.click("Label2");
    driver.click("Label5");
    int keyUps = 0;
    for (const char* box : {"Text5", "Text6"}) {
        ui::Control& c = driver.control(box);
        c.onKeyUp = [&keyUps, previous = c.onKeyUp](int code, int shift) {
            ++keyUps;
            previous(code, shift);
        };
    }
    ASSERT_TRUE(tabTo(driver, "DAMMI I NUMERI"));
    driver.key(ui::key::kEnter);
    EXPECT_FALSE(driver.text("Label11").empty()) << "Enter asks for a problem as a click does";
    driver.key(ui::key::kF6);
    EXPECT_EQ(highlightedName(driver), "");
    EXPECT_EQ(driver.focusedName(), "Text6");
    driver.onFront().tab();
    EXPECT_EQ(driver.focusedName(), "Text6") << "Tab stays the screen's own: the only open box";
    driver.key(ui::key::kF6);
    EXPECT_FALSE(highlightedName(driver).empty());
    driver.onFront().tab();
    driver.key(ui::key::kLeft);
    driver.key(ui::key::kF6);
    EXPECT_EQ(keyUps, 0);
    EXPECT_EQ(driver.focusedName(), "Text6");
}

// The press of Enter changes the screen; its release arrives at the new
// one, whose box must not take it for an answer.
TEST(KeyboardNavigation, TheReleaseOfAnOwnKeyNeverReachesTheNextScreen) {
    ui::Driver driver;
    driver.start(app::startProgram);
    driver.click("Label2");
    ASSERT_TRUE(tabTo(driver, "CONFRONTO entro 99"));
    driver.onFront().press(ui::key::kEnter, U'\r');
    ASSERT_EQ(driver.front().formName(), "Form3");
    ui::Control* box = driver.front().focused();
    ASSERT_NE(box, nullptr);
    int keyUps = 0;
    box->onKeyUp = [&keyUps](int, int) { ++keyUps; };
    driver.onFront().release(ui::key::kEnter);
    EXPECT_EQ(keyUps, 0);
    driver.key(ui::key::kEnter);
    EXPECT_EQ(keyUps, 1) << "in the box, Enter is the screen's";
}

}  // namespace
