// The program in one page: every loaded screen's window is drawn on one
// canvas, the front screen filling it (enlarged and letterboxed in full
// screen), its dialogs centred over it. The page's pointer and key events go
// to the model's window input (ui/window_input.h); over the canvas, the
// page's accessibility (ui/web/web_accessibility.h) follows the screens.
#pragma once

#include <emscripten/val.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ui/screen_registry.h"
#include "ui/web/web_accessibility.h"
#include "ui/web/web_sound.h"
#include "ui/window_input.h"

namespace ui::web {

class WebHost : public ScreenHost {
  public:
    WebHost(ScreenRegistry& registry, WebSound& sound);
    ~WebHost() override;
    static WebHost* instance();

    void screenLoaded(Screen& screen) override;
    void screenUnloaded(Screen& screen) override;
    void screenRaised(Screen& screen) override;
    void modelChanged() override;
    void afterDeliveredInput(std::function<void()> then) override;
    void toggleFullScreen() override;
    void dragStarted(Control& control) override;
    void dragEnded() override;
    void programEnded() override;

    // The page's events.
    void pointer(emscripten::val event);
    void key(emscripten::val event);
    void windowFocus(bool focused);
    void layout();
    void caretTick();
    void paintNow();
    // At a frame: paints if a paint is still wanted.
    void paintIfPending();
    void runLater();
    void pressFromAssistiveTechnology(emscripten::val event);
    void tooltipTimer();

  private:
    using Shown = ShownWindow;
    // The screens on the canvas, bottom first: the front screen that is no
    // dialog, and the dialogs standing over it.
    std::vector<Shown> shown();
    // The shown screen whose window holds a canvas point, topmost first.
    const Shown* shownAt(const std::vector<Shown>& screens, PointF at);
    void paint();
    void updatePointer(const Shown* over, PointF at);
    // The pointer rests where the screens changed under it.
    void refreshRestingPointer(const std::vector<Shown>& screens);
    void scheduleRepaint();
    void startTooltipTimer(int ms);
    void hideTooltip();

    ScreenRegistry& registry_;
    WebSound& sound_;
    std::map<const Screen*, std::unique_ptr<WindowInput>> inputs_;
    std::vector<std::unique_ptr<WindowInput>> retired_;
    emscripten::val document_;
    emscripten::val stage_;
    emscripten::val canvas_;
    emscripten::val controls_;
    emscripten::val tooltip_;
    WebAccessibility accessibility_;
    bool fullScreen_ = false;
    bool repaintPending_ = false;
    std::array<double, 3> canvasSize_{};  // width, height, pixel ratio
    bool painted_ = false;
    bool firstFrameShown_ = false;
    std::vector<std::function<void()>> later_;
    // The last press of the mouse or pen, to tell a double click.
    struct Press {
        PointF at;
        double timeMs = 0;
        int button = 0;
    };
    Press lastPress_;
    std::set<int> touches_;       // the fingers down, by pointer id
    PointF lastPointer_{-1, -1};  // in the canvas
    bool pointerInside_ = false;
    std::string cursor_;
    std::string tooltipText_;  // the tooltip that shows
    double tooltipTimer_ = 0;  // the id setTimeout gave
};

}  // namespace ui::web
