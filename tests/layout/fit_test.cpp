// Every text the program can put in a label or a text box fits it, as the
// model lays it out with the metrics of the fonts the program draws with: a label shows all its lines, no
// word broken inside itself; a text box shows its one line whole.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/layout/screens.h"
#include "ui/text.h"
#include "ui/text_layout.h"

namespace {

// Why a text does not fit a control, or "" when it does: a label breaks no
// word inside itself, and no ink of a label or a box crosses its edge (the
// frame of a box included).
std::string misfit(const ui::Control& control, const std::string& text, double size) {
    ui::Font font = control.font;
    font.size = size;
    ui::RectF rect = ui::controlRect(control);
    constexpr double kSlack = 0.5;
    if (control.kind() == ui::Kind::Label) {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t blank = text.find(' ', start);
            std::string word =
                text.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
            if (ui::textAdvance(word, font) > rect.width + kSlack) {
                return "the word \"" + word + "\" is broken";
            }
            if (blank == std::string::npos) break;
            start = blank + 1;
        }
    } else {
        rect = rect.adjusted(1, 1, -1, -1);
    }
    ui::RectF room = rect.adjusted(-kSlack, -kSlack, kSlack, kSlack);
    std::vector<ui::RectF> ink = ui::textInk(control, text, font);
    for (std::size_t i = 0; i < ink.size(); ++i) {
        if (!room.contains(ink[i])) {
            return "line " + std::to_string(i + 1) + " of " + std::to_string(ink.size()) + " is cut " +
                   (ink[i].left() < room.left() || ink[i].right() > room.right() ? "at the side"
                    : ink[i].top() < room.top()                                  ? "at the top"
                                                                                 : "at the bottom");
        }
    }
    return "";
}

// A caption of one repeated "-" or "_" is a rule drawn across its label,
// which cuts it to its width.
bool isRule(const std::string& caption) {
    return caption.size() > 3 && caption.find_first_not_of(caption[0]) == std::string::npos &&
           (caption[0] == '-' || caption[0] == '_');
}

std::string describe(const std::string& form, const ui::Control& c, const std::string& text, double size,
                     const std::string& why) {
    return form + "." + c.name() + " at " + ui::numberText(size) + " pt: \"" + text + "\": " + why;
}

TEST(Fit, EveryTextFitsItsControlAtEveryFontSize) {
    std::map<std::string, std::vector<const layout_test::Shown*>> byForm;
    for (const layout_test::Shown& s : layout_test::shownTexts()) byForm[s.form].push_back(&s);
    ui::Driver driver;
    std::vector<std::string> faults;
    int checked = 0;
    for (const std::string& form : layout_test::allScreens()) {
        layout_test::withScreen(driver, form, [&](ui::Screen& screen) {
            std::set<std::string> named;
            for (const layout_test::Shown* s : byForm[form]) {
                for (const std::string& name : s->controls) {
                    ui::Control* c = screen.control(name);
                    ASSERT_NE(c, nullptr) << form << "." << name;
                    named.insert(name);
                    std::vector<double> sizes = s->sizes;
                    if (sizes.empty()) sizes.push_back(c->design().font.size);
                    for (double size : sizes) {
                        for (const std::string& text : s->texts) {
                            ++checked;
                            std::string why = misfit(*c, text, size);
                            if (!why.empty()) faults.push_back(describe(form, *c, text, size, why));
                        }
                    }
                }
            }
            for (ui::Control* c : screen.controls()) {
                if (c->kind() != ui::Kind::Label && c->kind() != ui::Kind::TextBox) continue;
                const std::string& caption = c->design().caption;
                if (caption.empty() || isRule(caption)) continue;
                ++checked;
                std::string why = misfit(*c, caption, c->design().font.size);
                if (!why.empty()) faults.push_back(describe(form, *c, caption, c->design().font.size, why));
            }
        });
    }
    EXPECT_GT(checked, 10000);
    std::string report;
    std::map<std::string, int> perControl;
    for (const std::string& f : faults) {
        std::string key = f.substr(0, f.find(':'));
        if (++perControl[key] <= 3) report += f + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit, among them:\n" << report;
}

}  // namespace
