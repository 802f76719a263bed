// Runs driver steps on the program and writes the front window to a PNG, so
// a screen can be looked at as a child sees it. Run it with
// QT_QPA_PLATFORM=offscreen; QT_SCALE_FACTOR=2 shows it at 200%.
#include <QApplication>
#include <QPixmap>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/program.h"
#include "ui/driver.h"
#include "ui/qt/qt_host.h"
#include "ui/qt/screen_window.h"

namespace {

const char* kUsage = R"(usage: snapshot OUT.png STEP...
Steps act on the front screen, or on the screen chosen with on:
  start            start the program (the title screen)
  show:FormN       show a screen by name
  on:FormN         act on this loaded screen from now on (front: back to the front one)
  click:Name       click a control at its centre
  clickat:X:Y      click at a point, in twips
  dblclick:Name    double-click a control
  move:Name        move the pointer over a control
  moveto:X:Y       move the pointer to a point, in twips
  type:TEXT        type characters, each pressed and released
  key:CODE         press and release a key by code (8 Backspace, 16 Shift ...)
  tab              press Tab
  drag:Src:Dst     drag a control onto another
  dragto:Src:X:Y   drag a control to a point
  clock:SECONDS    set the clock, in seconds since midnight
  pad              show the key pad beside the screen, as its button does
  size:W:H         make the window W by H pixels, as maximising does
)";

// Cuts the step at every colon, so "clickat:10:20" gives {"clickat", "10", "20"} and an empty step
// gives {""}; there is always at least one part, which main reads as the verb.
std::vector<std::string> split(const std::string& step) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t colon; (colon = step.find(':', start)) != std::string::npos; start = colon + 1) {
        parts.push_back(step.substr(start, colon - start));
    }
    parts.push_back(step.substr(start));
    return parts;
}

}  // namespace

// Argument 1 is the output file and every later argument is one step, run in order; any failing
// step stops the run with exit code 1 before anything is written.
int main(int argc, char** argv) {
    // With fewer than a file and one step the usage is printed and the exit code is 2, so a lone
    // --help also gives 2.
    if (argc < 3 || std::string(argv[1]) == "--help") {
        std::cout << kUsage;
        return argc < 3 ? 2 : 0;
    }
    QApplication application(argc, argv);
    ui::Driver driver;
    ui::qt::QtHost host(driver.registry());
    std::string target;
    QSize size;
    // The lambda is called anew for each step, so an on: step changes the screen that every
    // following step acts on.
    auto actions = [&] { return target.empty() ? driver.onFront() : driver.on(target); };
    try {
        for (int i = 2; i < argc; ++i) {
            std::string step = argv[i];
            std::vector<std::string> p = split(step);
            const std::string& verb = p[0];
            if (verb == "start") {
                driver.start(app::startProgram);
            } else if (verb == "show" && p.size() == 2) {
                // A name that matches no screen gives a null pointer, which is turned into an
                // error rather than shown.
                ui::Screen* s = driver.registry().instance(p[1]);
                if (!s) throw std::invalid_argument("no screen " + p[1]);
                driver.registry().show(*s);
            } else if (verb == "on" && p.size() == 2) {
                // "front" clears the target, so actions go back to whatever screen is in front at
                // each step.
                target = p[1] == "front" ? "" : p[1];
            } else if (verb == "click" && p.size() == 2) {
                actions().click(p[1]);
            } else if (verb == "clickat" && p.size() == 3) {
                // std::stoi throws on a non-number or an overflowing one; the catch below reports
                // it like any other bad step.
                actions().clickAt(std::stoi(p[1]), std::stoi(p[2]));
            } else if (verb == "dblclick" && p.size() == 2) {
                actions().doubleClick(p[1]);
            } else if (verb == "move" && p.size() == 2) {
                actions().moveTo(p[1]);
            } else if (verb == "moveto" && p.size() == 3) {
                actions().moveTo(std::stoi(p[1]), std::stoi(p[2]));
            } else if (verb == "type" && p.size() >= 2) {
                // One character at a time, as a child types: a focus move
                // asked for by a key comes before the next key.
                std::string text = step.substr(5);
                // The text is taken from the step after "type:" rather than from p[1], so colons
                // in it survive: "type:12:30" types "12:30". Bytes of the form 10xxxxxx continue a
                // UTF-8 character, so a two-byte letter such as è is typed as one key.
                for (std::size_t at = 0, next; at < text.size(); at = next) {
                    for (next = at + 1; next < text.size() && (text[next] & 0xC0) == 0x80; ++next) {
                    }
                    actions().type(text.substr(at, next - at));
                    QApplication::processEvents();
                }
            } else if (verb == "key" && p.size() == 2) {
                actions().key(std::stoi(p[1]));
            } else if (verb == "tab") {
                actions().tab();
            } else if (verb == "drag" && p.size() == 3) {
                actions().drag(p[1], p[2]);
            } else if (verb == "dragto" && p.size() == 4) {
                actions().drag(p[1], std::stoi(p[2]), std::stoi(p[3]));
            } else if (verb == "pad" || (verb == "size" && p.size() == 3)) {
                // The pad and the size belong to the Qt window, so they need the window of the
                // chosen screen, not the driver's actions.
                ui::Screen& screen = target.empty() ? driver.front() : driver.on(target).screen();
                ui::qt::ScreenWindow* window = host.windowOf(screen);
                if (!window) throw std::invalid_argument("no window for " + screen.formName());
                if (verb == "pad") {
                    window->input().pad().setShown(true);
                } else {
                    window->resize(std::stoi(p[1]), std::stoi(p[2]));
                }
            } else if (verb == "clock" && p.size() == 2) {
                // The point is the decimal point whatever the locale.
                double seconds = 0;
                // from_chars must use up the whole text, so "3600x" and "" are both rejected.
                auto [end, error] = std::from_chars(p[1].data(), p[1].data() + p[1].size(), seconds);
                if (error != std::errc() || end != p[1].data() + p[1].size()) {
                    throw std::invalid_argument("not a clock reading: " + p[1]);
                }
                driver.setClock(seconds);
            } else {
                throw std::invalid_argument("unknown step " + step);
            }
            // Lets the window system deliver what the step posted, such as a focus move or
            // repaint, before the next step runs.
            QApplication::processEvents();
        }
    } catch (const std::exception& e) {
        std::cerr << "snapshot: " << e.what() << "\n";
        return 1;
    }
    // Once the program has ended there is no screen left to grab.
    if (driver.ended()) {
        std::cerr << "snapshot: the program has ended\n";
        return 1;
    }
    // The same choice as for the steps: the on: screen if one is set, otherwise the front one.
    ui::Screen& front = target.empty() ? driver.front() : driver.on(target).screen();
    ui::qt::ScreenWindow* window = host.windowOf(front);
    if (window && size.isValid()) window->resize(size);
    QApplication::processEvents();
    // The whole window is grabbed, so a key pad shown with the pad step appears beside the screen.
    if (!window || !window->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "snapshot: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
