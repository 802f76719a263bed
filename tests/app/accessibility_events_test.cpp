// What a screen reader is told as a child works, decided by the model's
// tracker for every binding: the heading of a new screen, the problem as it
// is read, the verdict of each digit, the score, the focus before the text
// of the box it lands in, and the problem's objects in reading order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "ui/accessibility.h"
#include "ui/accessibility_tracker.h"
#include "ui/driver.h"

namespace {

using Event = ui::AccessibilityEvent;
using K = Event::Kind;

std::vector<std::string> announced(const std::vector<Event>& events) {
    std::vector<std::string> said;
    for (const Event& e : events) {
        if (e.kind == K::Announced) said.push_back(e.after);
    }
    return said;
}

std::vector<std::string> names(const std::vector<ui::Control*>& controls) {
    std::vector<std::string> found;
    for (const ui::Control* c : controls) found.push_back(ui::accessibleName(*c));
    return found;
}

int number(ui::Driver& driver, const char* tens, const char* units) {
    return std::stoi(driver.text(tens) + driver.text(units));
}

std::string word(int n) {
    static const char* const kWords[] = {"zero",     "uno",    "due",         "tre",      "quattro",
                                         "cinque",   "sei",    "sette",       "otto",     "nove",
                                         "dieci",    "undici", "dodici",      "tredici",  "quattordici",
                                         "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
    static const char* const kTens[] = {"",          "",         "venti",    "trenta",  "quaranta",
                                        "cinquanta", "sessanta", "settanta", "ottanta", "novanta"};
    if (n < 20) return kWords[n];
    std::string tens = kTens[n / 10];
    if (n % 10 == 0) return tens;
    if (n % 10 == 1 || n % 10 == 8) tens.pop_back();
    return tens + kWords[n % 10];
}

class ColumnAddition : public ::testing::Test {
  protected:
    void SetUp() override {
        driver.start(app::startProgram);
        driver.click("Label2");
        driver.click("Label5");  // column addition without carry
        tracker = std::make_unique<ui::AccessibilityTracker>(driver.front());
        first = tracker->follow();
    }
    // Asks for a problem and returns the two addends as the board shows them.
    std::pair<int, int> ask() {
        driver.click("Label6");
        int a = number(driver, "Label3", "Label11");
        int b = driver.text("Label12").empty() ? std::stoi(driver.text("Label13"))
                                               : number(driver, "Label12", "Label13");
        return {a, b};
    }

    ui::Driver driver;
    std::unique_ptr<ui::AccessibilityTracker> tracker;
    std::vector<Event> first;
};

TEST_F(ColumnAddition, ANewScreenSaysItsHeadingOnce) {
    EXPECT_EQ(announced(first), std::vector<std::string>{"ESEGUI LA SEGUENTE ADDIZIONE IN COLONNA"});
    EXPECT_TRUE(tracker->follow().empty());
}

TEST_F(ColumnAddition, AProblemIsSaidAsAChildReadsIt) {
    auto [a, b] = ask();
    std::vector<Event> events = tracker->follow();
    EXPECT_EQ(announced(events), std::vector<std::string>{word(a) + " più " + word(b)});
    // The board's digits appear as text.
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [this](const Event& e) {
        return e.kind == K::Appeared && e.control == &driver.control("Label11");
    }));
    EXPECT_TRUE(announced(tracker->follow()).empty());
}

TEST_F(ColumnAddition, EachDigitHasItsVerdictAndTheProblemItsScore) {
    auto [a, b] = ask();
    tracker->follow();
    int sum = a + b;
    driver.click("Text6");
    driver.type(std::to_string((sum + 1) % 10));
    EXPECT_EQ(announced(tracker->follow()),
              std::vector<std::string>{"sbagliato " + std::to_string((sum + 1) % 10)});
    driver.type(std::to_string(sum % 10));
    EXPECT_EQ(announced(tracker->follow()), std::vector<std::string>{"giusto " + std::to_string(sum % 10)});
    driver.type(std::to_string(sum / 10));
    EXPECT_EQ(announced(tracker->follow()),
              (std::vector<std::string>{"giusto " + std::to_string(sum / 10), "esatti 0 su 1"}));
}

// The focus moves to the tens box after a right units digit: a screen
// reader hears the move before anything of the box it lands in, and after
// the verdict of the digit that moved it.
TEST_F(ColumnAddition, TheFocusComesBeforeTheTextOfTheBoxItLandsIn) {
    auto [a, b] = ask();
    driver.click("Text6");
    tracker->follow();
    driver.control("Text5").caption = "7";  // the tens box changes in the same round
    driver.type(std::to_string((a + b) % 10));
    std::vector<Event> events = tracker->follow();
    auto at = [&events](K kind, const ui::Control* c) {
        return std::find_if(events.begin(), events.end(),
                            [&](const Event& e) { return e.kind == kind && (!c || e.control == c); });
    };
    ui::Control& tens = driver.control("Text5");
    auto focus = at(K::FocusMoved, &tens);
    ASSERT_NE(focus, events.end());
    ASSERT_NE(at(K::TextChanged, &tens), events.end());
    EXPECT_LT(focus, at(K::TextChanged, &tens));
    EXPECT_LT(at(K::Announced, nullptr), focus);
    EXPECT_LT(at(K::TextChanged, &driver.control("Text6")), focus);
}

TEST_F(ColumnAddition, TheProblemIsReadInItsOrder) {
    driver.setClock(12 * 3600.0 + 7);
    auto [a, b] = ask();
    std::vector<std::string> texts;
    for (ui::Control* c : tracker->children()) {
        ui::Role role = ui::accessibleRole(*c);
        if (role == ui::Role::Text || role == ui::Role::EditableText) texts.push_back(ui::accessibleName(*c));
    }
    std::vector<std::string> problem;
    problem.push_back(std::to_string(a / 10));
    problem.push_back(std::to_string(a % 10));
    problem.push_back("più");
    if (b > 9) problem.push_back(std::to_string(b / 10));
    problem.push_back(std::to_string(b % 10));
    problem.push_back("uguale");
    auto from = std::search(texts.begin(), texts.end(), problem.begin(), problem.end());
    EXPECT_NE(from, texts.end()) << ::testing::PrintToString(texts);
    // The answer boxes come after the numbers, tens before units.
    auto tens = std::find(texts.begin(), texts.end(), "decine");
    auto units = std::find(texts.begin(), texts.end(), "unità");
    EXPECT_LT(from, tens);
    EXPECT_LT(tens, units);
}

// Reviewed line by line, the plus sign set higher than the upper number is
// on its line, and the second number is on a line of its own.
TEST_F(ColumnAddition, ASignSharesTheLineOfItsNumber) {
    ask();
    ui::ReadingBand sign = ui::readingBand(driver.control("Label4"));
    ui::ReadingBand tens = ui::readingBand(driver.control("Label3"));
    ui::ReadingBand below = ui::readingBand(driver.control("Label13"));
    EXPECT_EQ(sign.top, tens.top);
    EXPECT_EQ(sign.bottom, tens.bottom);
    EXPECT_LE(tens.bottom, below.top + (below.bottom - below.top) / 2);
}

TEST_F(ColumnAddition, TheHitTestFindsTheBoxAboveTheBoard) {
    ui::Control& units = driver.control("Text6");
    EXPECT_EQ(tracker->childAt(units.left + units.width / 2, units.top + units.height / 2), &units);
    EXPECT_EQ(tracker->childAt(-10, -10), nullptr);
}

// A sign set a little higher than its row is read between its numbers.
TEST(ReadingOrder, RowsByTheirMiddleThenFromTheLeft) {
    ui::Driver driver;
    driver.start(app::startProgram);
    ui::Screen& title = driver.front();
    std::vector<std::string> order = names(ui::readingOrder(title));
    ASSERT_FALSE(order.empty());
    auto entry = std::find(order.begin(), order.end(), "PROGRAMMA DI ARITMETICA");
    auto info = std::find(order.begin(), order.end(), "INFO");
    EXPECT_LT(entry, info);
}

TEST(Announcements, ADialogSaysItsMessageWhenItOpens) {
    ui::Driver driver;
    driver.start(app::startProgram);
    driver.click("Label8");  // INFO
    ui::AccessibilityTracker tracker(driver.front());
    std::vector<std::string> said = announced(tracker.follow());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("Aritmetica - classe seconda"), std::string::npos) << said[0];
    EXPECT_NE(said[0].find("o chi ha installato il programma"), std::string::npos) << said[0];
}

TEST(Announcements, NothingIsHeardWhileNobodyFollows) {
    ui::Driver driver;
    driver.start(app::startProgram);
    driver.click("Label2");
    driver.click("Label5");
    ui::AccessibilityTracker tracker(driver.front());
    tracker.follow();
    tracker.forget();
    driver.click("Label6");
    // Assistive technology comes back: it starts from the screen as it is.
    EXPECT_TRUE(tracker.follow().empty());
    EXPECT_TRUE(tracker.follow().empty());
}

// Every screen says its new problem once, as the board shows it.
TEST(Announcements, EveryScreenSaysItsProblem) {
    struct Step {
        const char* control;
        const char* typed = nullptr;  // typed after the click
    };
    struct Case {
        const char* formName;
        std::vector<Step> steps;  // the last one asks for the problem
        const char* said;         // an extended regular expression
    } cases[] = {
        {"Form2", {{"Label16"}, {"Label6"}}, "^da [^ ,]+ a [^ ,]+, di [^ ,]+ in [^ ,]+$"},
        {"Form3", {{"Text1", "99"}, {"Label9"}}, "^[^ ,]+ e [^ ,]+$"},
        {"Form5", {{"Label8"}}, "^[^ ,]+ meno [^ ,]+$"},
        {"Form8", {{"Label9"}, {"Label5"}}, "^[^ ,]+ per [^ ,]+$"},
        {"Form9", {{"Label11"}}, "^[^ ,]+ per [^ ,]+$"},
        {"Form11", {{"Label6"}}, "^(quanto per [^ ,]+|[^ ,]+ per quanto), uguale [^ ,]+$"},
        {"Form13", {{"Text2", "99"}, {"Label1"}}, "^[^ ,]+$"},
        {"Form14", {{"Text2", "99"}, {"Label1"}}, "^[0-9]( [0-9])?$"},
        {"Form15", {{"Label18"}, {"Image1"}}, "unità [0-9]$"},
        {"Form16", {{"Label46"}, {"Image5"}}, "^in lettere [0-9 ]+, in cifre [^ ,]+$"},
        {"Form17", {{"Label46"}, {"Image1"}}, "^[^ ,]+$"},
    };
    for (const Case& c : cases) {
        ui::Driver driver;
        driver.start(app::startProgram);
        ui::Screen* screen = driver.registry().instance(c.formName);
        ASSERT_NE(screen, nullptr) << c.formName;
        driver.registry().show(*screen);
        ui::AccessibilityTracker tracker(*screen);
        tracker.follow();
        std::vector<std::string> said;
        for (const Step& step : c.steps) {
            driver.on(*screen).click(step.control);
            if (step.typed) driver.on(*screen).type(step.typed);
            for (const Event& e : tracker.follow()) {
                if (e.kind == K::Announced && e.spoken == ui::Spoken::Problem) said.push_back(e.after);
            }
        }
        EXPECT_EQ(said.size(), 1u) << c.formName << ": " << ::testing::PrintToString(said);
        if (said.size() == 1u) {
            EXPECT_THAT(said[0], ::testing::ContainsRegex(c.said)) << c.formName;
        }
    }
}

}  // namespace
