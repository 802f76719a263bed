// Every exercise with a typed answer done with a finger alone on the real
// window, through Qt's touch events: a tap on the screen brings the key pad
// beside it, and on each screen one problem is answered wrong and one right
// on the pad's keys. Runs on Qt's offscreen platform unless told otherwise.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "abacus/reading.h"
#include "abacus/words_and_digits.h"
#include "app/program.h"
#include "multiplication/open_sentences.h"
#include "multiplication/tables.h"
#include "ui/driver.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"
#include "ui/text.h"
#include "words/number_words.h"

namespace {

using ui::qt::ScreenWindow;

class FingerOnly;

// One exercise screen: the way to it from the menu, what is set before a
// problem, the problem asked for, the box and its expected answer, how the
// verdict shows.
struct Exercise {
    const char* form;
    std::vector<const char*> way;  // taps from the menu
    std::function<void(FingerOnly&)> prepare;
    const char* ask;
    std::function<const char*(FingerOnly&)> box;
    std::function<std::string(FingerOnly&)> answer;
    bool verdictInColour;           // the box turns white or red; else a face shows
    const char* confirm = nullptr;  // a tap that judges the typed answer
    const char* letters = nullptr;  // a words answer: letters the box takes
    // The right answer follows the wrong one in the same problem, as the
    // screen asks before it gives another.
    bool sameProblem = false;
    // False while every answer would be right, so that no wrong one exists:
    // the screen asks again after a digit.
    std::function<bool(FingerOnly&)> determined = nullptr;
};

void PrintTo(const Exercise& e, std::ostream* os) {
    *os << e.form;
}

class FingerOnly : public ::testing::TestWithParam<Exercise> {
  public:
    FingerOnly() : registry(sound), host(registry) {
        app::startProgram(registry);
        settle();
    }

    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ui::Screen& front() { return *registry.loadedScreens().back(); }
    ScreenWindow& window() { return *host.windowOf(front()); }
    ui::Control& control(const char* name) {
        for (ui::Control* c : front().controls()) {
            if (c->name() == name) return *c;
        }
        throw std::logic_error(std::string("no control ") + name + " on " + front().formName());
    }
    std::string text(const char* name) { return control(name).caption; }
    int number(const char* name) { return static_cast<int>(ui::readNumber(text(name))); }

    void touchAt(QPoint at) {
        ScreenWindow& w = window();
        QTest::touchEvent(&w, device()).press(0, at, &w);
        QTest::touchEvent(&w, device()).release(0, at, &w);
        settle();
    }
    void tap(const char* name) {
        ui::Control& c = control(name);
        touchAt(window().windowRectOf(c).center());
    }
    // Keys of the pad, one finger touch each.
    void typeOnPad(const std::string& keys) {
        for (char c : keys) {
            std::string name = c == '\b' ? "cancella" : std::string(1, c);
            bool found = false;
            for (const ui::PadKey& key : window().input().pad().layout()) {
                if (key.name != name) continue;
                ui::PointF centre = key.place.centre();
                touchAt(QPoint(static_cast<int>(centre.x), static_cast<int>(centre.y)));
                found = true;
                break;
            }
            ASSERT_TRUE(found) << "no key " << name << " on the pad";
        }
    }
    // "happy", "sad", or "" while neither face shows.
    std::string face() {
        for (ui::Control* c : front().controls()) {
            if (!c->visible) continue;
            if (c->picture == "face-happy") return "happy";
            if (c->picture == "face-sad") return "sad";
        }
        return "";
    }

    static QPointingDevice* device() {
        static QPointingDevice* touchScreen = QTest::createTouchDevice();
        return touchScreen;
    }

    ui::RecordingSound sound;
    ui::ScreenRegistry registry;
    ui::qt::QtHost host;
    words::NumberWords words{1000};
};

// The same length, another last character.
std::string wrongFor(const std::string& right, const char* letters) {
    std::string wrong = right;
    char& last = wrong.back();
    if (letters) {
        std::string allowed = letters;
        last = allowed[(allowed.find(last) + 1) % allowed.size()];
    } else {
        last = static_cast<char>('0' + (last - '0' + 1) % 10);
    }
    return wrong;
}

TEST_P(FingerOnly, AProblemAnsweredWrongAndOneAnsweredRightWithThePadAlone) {
    const Exercise& e = GetParam();
    tap("Label2");  // the title: the menu
    for (const char* step : e.way) tap(step);
    ASSERT_EQ(front().formName(), e.form);
    // A new screen, a new window: the pad waits for a finger on it.
    EXPECT_FALSE(window().input().pad().shown());
    if (e.prepare) e.prepare(*this);

    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        if (!right || !e.sameProblem) tap(e.ask);
        while (!right && e.determined && !e.determined(*this)) {
            tap(e.box(*this));
            typeOnPad("1");
            tap(e.ask);
        }
        const char* box = e.box(*this);
        tap(box);
        // A finger on the screen: the pad stands beside it, the window grown
        // to hold it.
        ASSERT_TRUE(window().input().pad().shown());
        EXPECT_EQ(window().size(), window().normalSize());
        EXPECT_GT(window().width(), window().designSize().width() + 100);
        ASSERT_EQ(front().focused(), &control(box));
        std::string expected = e.answer(*this);
        std::string typed = right ? expected : wrongFor(expected, e.letters);
        typeOnPad(typed);
        EXPECT_EQ(text(box), typed);
        if (e.confirm) tap(e.confirm);
        if (e.verdictInColour) {
            EXPECT_EQ(control(box).foreColor, right ? ui::kWhite : ui::kRed);
        } else {
            EXPECT_EQ(face(), right ? "happy" : "sad");
        }
    }
}

int columnResult(FingerOnly& f, const char* upperTens, const char* upperUnits, const char* lowerTens,
                 const char* lowerUnits, char op) {
    int upper = f.number(upperTens) * 10 + f.number(upperUnits);
    int lower = (lowerTens ? f.number(lowerTens) * 10 : 0) + f.number(lowerUnits);
    return op == '+' ? upper + lower : op == '-' ? upper - lower : upper * lower;
}

Exercise column(const char* form, const char* entry, const char* upperTens, const char* upperUnits,
                const char* lowerTens, const char* lowerUnits, const char* unitsBox, const char* ask,
                char op) {
    return {form,
            {entry},
            nullptr,
            ask,
            [unitsBox](FingerOnly&) { return unitsBox; },
            [=](FingerOnly& f) {
                return std::to_string(columnResult(f, upperTens, upperUnits, lowerTens, lowerUnits, op) % 10);
            },
            true,
            nullptr,
            nullptr,
            true};
}

// A limit typed on the pad before the first problem.
std::function<void(FingerOnly&)> limit(const char* box, const char* digits) {
    return [=](FingerOnly& f) {
        f.tap(box);
        f.typeOnPad(digits);
    };
}

const char* kWordsLetters = "ACDEINOQRSTUVZ";  // the letters of the words of 0 to 99
const char* kAllLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

INSTANTIATE_TEST_SUITE_P(
    EveryTypedAnswer, FingerOnly,
    ::testing::Values(
        Exercise{"Form2",
                 {"Label1"},
                 [](FingerOnly& f) { f.tap("Label16"); },  // random sequences
                 "Label6",
                 [](FingerOnly&) { return "Text2"; },
                 [](FingerOnly& f) { return std::to_string(f.number("Label12") + f.number("Label11")); },
                 true,
                 nullptr,
                 nullptr,
                 true},
        column("Form4", "Label5", "Label3", "Label11", "Label12", "Label13", "Text6", "Label6", '+'),
        column("Form6", "Label7", "Label10", "Label11", "Label12", "Label13", "Text6", "Label6", '+'),
        column("Form5", "Label6", "Label16", "Label10", "Label12", "Label13", "Text6", "Label8", '-'),
        column("Form7", "Label8", "Label3", "Label11", "Label12", "Label13", "Text6", "Label8", '-'),
        column("Form9", "Label10", "Label8", "Label9", nullptr, "Label10", "Text4", "Label11", '*'),
        column("Form10", "Label11", "Label8", "Label9", nullptr, "Label10", "Text4", "Label11", '*'),
        Exercise{"Form8",
                 {"Label9"},
                 [](FingerOnly& f) { f.tap("Label9"); },  // random facts
                 "Label5",
                 [](FingerOnly&) { return "Text3"; },
                 [](FingerOnly& f) { return std::to_string(f.number("Label4") * f.number("Label8")); },
                 false},
        Exercise{"Form11",
                 {"Label12"},
                 nullptr,
                 "Label6",
                 [](FingerOnly& f) {
                     auto& form = f.registry.instance<multiplication::Form11>();
                     return form.c.number() == static_cast<int>(multiplication::Form11::kFirstFactor)
                                ? "Text1"
                                : "Text2";
                 },
                 [](FingerOnly& f) {
                     auto& form = f.registry.instance<multiplication::Form11>();
                     bool first = form.c.number() == static_cast<int>(multiplication::Form11::kFirstFactor);
                     return std::to_string(static_cast<int>((first ? form.pn : form.sn).number()));
                 },
                 true,
                 nullptr,
                 nullptr,
                 false,
                 // A shown factor 0 makes any digit right.
                 [](FingerOnly& f) {
                     auto& form = f.registry.instance<multiplication::Form11>();
                     bool first = form.c.number() == static_cast<int>(multiplication::Form11::kFirstFactor);
                     return (first ? form.sn : form.pn).number() != 0;
                 }},
        Exercise{"Form13",
                 {"Label13"},
                 limit("Text2", "99"),
                 "Label1",
                 [](FingerOnly&) { return "Text1"; },
                 [](FingerOnly& f) { return std::to_string(*f.words.number(f.text("Label4"))); },
                 false},
        Exercise{"Form14",
                 {"Label14"},
                 limit("Text2", "99"),
                 "Label1",
                 [](FingerOnly&) { return "Text1"; },
                 [](FingerOnly& f) { return f.words.word(f.number("Label4")); },
                 false,
                 "Label13",
                 kWordsLetters},
        Exercise{"Form15",
                 {"Label16", "Image12"},
                 [](FingerOnly& f) { f.tap("Label16"); },  // numbers to 100
                 "Image1",
                 [](FingerOnly&) { return "Text3"; },
                 [](FingerOnly& f) {
                     return std::to_string(static_cast<int>(f.registry.instance<abacus::Form15>().n) % 10);
                 },
                 false},
        Exercise{"Form16",
                 {"Label16", "Image16"},
                 [](FingerOnly& f) { f.tap("Label16"); },  // numbers to 100
                 "Image5",
                 [](FingerOnly&) { return "Text3"; },
                 [](FingerOnly& f) { return f.words.word(f.number("Label3")); },
                 false,
                 nullptr,
                 kAllLetters},
        Exercise{"Form16",
                 {"Label16", "Image16"},
                 [](FingerOnly& f) { f.tap("Label16"); },
                 "Image5",
                 [](FingerOnly&) { return "Text4"; },
                 [](FingerOnly& f) { return std::to_string(*f.words.number(f.text("Label4"))); },
                 false}));

}  // namespace

namespace {

// At a whiteboard of 1920×1080 the screen fills the height; the pad stands
// in the dark band beside it, and the screen keeps the place it has without
// the pad.
TEST_F(FingerOnly, AtTheWhiteboardThePadStandsInTheBandBesideTheScreen) {
    tap("Label2");
    tap("Label5");  // column addition
    window().resize(1920, 1080);
    settle();
    QRectF before = window().contentRect();
    tap("Label6");
    ASSERT_TRUE(window().input().pad().shown());
    EXPECT_EQ(window().contentRect(), before);
    tap("Text6");
    int sum = columnResult(*this, "Label3", "Label11", "Label12", "Label13", '+');
    typeOnPad(std::to_string(sum % 10));
    EXPECT_EQ(control("Text6").foreColor, ui::kWhite);
    EXPECT_EQ(front().focused(), &control("Text5"));
    typeOnPad(std::to_string(sum / 10));
    EXPECT_EQ(control("Text5").foreColor, ui::kWhite);
    for (const ui::PadKey& key : window().input().pad().layout()) {
        EXPECT_GE(key.place.x, before.right());
        EXPECT_GE(key.place.width, 48);
    }
}

}  // namespace

namespace {

// A screen reader finds the pad's button and keys as buttons after the
// screen's own controls, and presses them.
TEST_F(FingerOnly, AScreenReaderFindsThePadsKeysAndPressesThem) {
    tap("Label2");
    tap("Label5");  // column addition
    tap("Label6");
    tap("Text6");
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&this->window());
    ASSERT_NE(window, nullptr);
    std::vector<QString> names;
    std::map<QString, QAccessibleInterface*> keys;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(window->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), window);
        if (child->role() == QAccessible::Button &&
            child->rect().left() >= this->window().contentRect().right()) {
            names.push_back(child->text(QAccessible::Name));
            keys[child->text(QAccessible::Name)] = child;
        }
    }
    EXPECT_EQ(names, (std::vector<QString>{"tastierino", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
                                           "cancella"}));
    EXPECT_TRUE(keys["tastierino"]->state().expanded);
    QAccessibleInterface* seven = keys["7"];
    EXPECT_EQ(window->childAt(seven->rect().center().x(), seven->rect().center().y()), seven);

    int sum = columnResult(*this, "Label3", "Label11", "Label12", "Label13", '+');
    QString units = QString::number(sum % 10);
    keys[units]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_EQ(text("Text6"), units.toStdString());
    EXPECT_EQ(control("Text6").foreColor, ui::kWhite);

    // The button puts the pad away: the keys go, the button stays, collapsed.
    QAccessibleInterface* button = keys["tastierino"];
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    settle();
    EXPECT_TRUE(button->state().collapsed);
    EXPECT_EQ(window->childAt(seven->rect().center().x(), seven->rect().center().y()), nullptr);
    EXPECT_EQ(window->childAt(button->rect().center().x(), button->rect().center().y()), button);
}

}  // namespace
