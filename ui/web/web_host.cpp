#include "ui/web/web_host.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "ui/screen.h"
#include "ui/viewport.h"
#include "ui/web/canvas.h"
#include "ui/web/page.h"
#include "ui/web/web_painter.h"
#include "ui/web/web_resources.h"

namespace ui::web {

using emscripten::val;

namespace {

WebHost* theHost = nullptr;

// Two presses of the mouse or the pen this close in time and place are a
// double click, as on the desktop.
constexpr double kDoubleClickMs = 500;
constexpr double kDoubleClickDistance = 5;
// The caret's half period.
constexpr int kCaretMs = 530;

val byId(const char* id) {
    return val::global("document").call<val>("getElementById", std::string(id));
}

val handler(const char* name) {
    return val::module_property(name);
}

int shiftOf(val event) {
    return (event["shiftKey"].as<bool>() ? kShiftKey : 0) | (event["ctrlKey"].as<bool>() ? kCtrlKey : 0) |
           (event["altKey"].as<bool>() ? kAltKey : 0);
}

// The one character a key's text holds, or 0 ("Enter", "Shift", dead keys).
char32_t singleCharacter(const std::string& text) {
    if (text.empty()) return 0;
    unsigned char first = static_cast<unsigned char>(text[0]);
    std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    if (text.size() != length) return 0;
    char32_t code = length == 1   ? first
                    : length == 2 ? first & 0x1F
                    : length == 3 ? first & 0x0F
                                  : first & 0x07;
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return code;
}

int buttonOf(int domButton) {
    switch (domButton) {
        case 0:
            return kLeftButton;
        case 1:
            return kMiddleButton;
        case 2:
            return kRightButton;
    }
    return 0;
}

void setStyle(val element, const char* property, const std::string& value) {
    element["style"].set(property, value);
}

void onPointer(val event) {
    if (theHost) theHost->pointer(event);
}
void onKey(val event) {
    if (theHost) theHost->key(event);
}
void onFocus(val) {
    if (theHost) theHost->windowFocus(true);
}
void onBlur(val) {
    if (theHost) theHost->windowFocus(false);
}
void onLayout(val) {
    if (theHost) theHost->layout();
}
void onCaretTick() {
    if (theHost) theHost->caretTick();
}
void onRunLater() {
    if (theHost) theHost->runLater();
}
void onControlClick(val event) {
    if (theHost) theHost->pressFromAssistiveTechnology(event);
}
void onFullScreenButton(val) {
    if (theHost) theHost->toggleFullScreen();
}
void ignore(val) {}
void onPaint(val) {
    if (theHost) theHost->paintIfPending();
}
void onTooltipTimer() {
    if (theHost) theHost->tooltipTimer();
}

EMSCRIPTEN_BINDINGS(web_host) {
    emscripten::function("aritmeticaPointer", &onPointer);
    emscripten::function("aritmeticaKey", &onKey);
    emscripten::function("aritmeticaFocus", &onFocus);
    emscripten::function("aritmeticaBlur", &onBlur);
    emscripten::function("aritmeticaLayout", &onLayout);
    emscripten::function("aritmeticaCaretTick", &onCaretTick);
    emscripten::function("aritmeticaRunLater", &onRunLater);
    emscripten::function("aritmeticaControlClick", &onControlClick);
    emscripten::function("aritmeticaFullScreen", &onFullScreenButton);
    emscripten::function("aritmeticaIgnore", &ignore);
    emscripten::function("aritmeticaPaint", &onPaint);
    emscripten::function("aritmeticaTooltipTimer", &onTooltipTimer);
}

}  // namespace

WebHost* WebHost::instance() {
    return theHost;
}

WebHost::WebHost(ScreenRegistry& registry, WebSound& sound)
    : registry_(registry),
      sound_(sound),
      document_(val::global("document")),
      stage_(byId("schermo")),
      canvas_(byId("lavagna")),
      controls_(byId("controlli")),
      tooltip_(byId("suggerimento")),
      accessibility_(registry, controls_, byId("annunci")) {
    theHost = this;
    registry_.setHost(this);
    // The first screen paints as soon as it can, the others at the next frame.
    whenPictureLoaded([this] {
        if (painted_) {
            scheduleRepaint();
            // A pointer's picture made while the pointer rests: it shows now.
            refreshRestingPointer(shown());
        } else {
            paintNow();
        }
    });
    // The page's elements for assistive technology come right after the
    // first screen's frame: they cost it a few ms.
    whenFirstFrameShown([this] {
        firstFrameShown_ = true;
        for (Screen* screen : registry_.loadedScreens()) accessibility_.screenLoaded(*screen);
        accessibility_.update(shown());
    });
    page::listen(kCaretMs);
}

WebHost::~WebHost() {
    registry_.setHost(nullptr);
    theHost = nullptr;
}

std::vector<WebHost::Shown> WebHost::shown() {
    std::vector<Shown> screens;
    const std::vector<Screen*>& loaded = registry_.loadedScreens();
    Screen* main = nullptr;
    for (auto it = loaded.rbegin(); it != loaded.rend() && !main; ++it) {
        if (!registry_.ownerOf(**it)) main = *it;
    }
    if (!main || !inputs_.count(main)) return screens;
    WindowInput& input = *inputs_[main];
    SizeF window = input.viewport().window();
    screens.push_back({main, &input, {0, 0, window.width, window.height}});
    // Dialogs over the main screen, and over those dialogs, in the order
    // they came.
    for (Screen* s : loaded) {
        Screen* owner = registry_.ownerOf(*s);
        if (!owner || !inputs_.count(s)) continue;
        for (const Shown& below : screens) {
            if (below.screen != owner) continue;
            WindowInput& dialog = *inputs_[s];
            const Viewport& ownerView = below.input->viewport();
            RectF ownerWindow = below.place;
            RectF place = Viewport::dialogPlace(dialog.viewport(), ownerWindow, ownerView.scale());
            dialog.resize({place.width, place.height});
            screens.push_back({s, &dialog, place});
            break;
        }
    }
    return screens;
}

const WebHost::Shown* WebHost::shownAt(const std::vector<Shown>& screens, PointF at) {
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        if (it->place.contains(at)) return &*it;
    }
    return screens.empty() ? nullptr : &screens.front();
}

void WebHost::screenLoaded(Screen& screen) {
    auto input = std::make_unique<WindowInput>(registry_, screen);
    input->caret().onRestart = [this](bool) { scheduleRepaint(); };
    // The key pad beside the screen shows or hides: the page makes room.
    input->onPadChanged = [this] { layout(); };
    inputs_[&screen] = std::move(input);
    // The page's elements for assistive technology follow the screens from
    // the first frame on (see above).
    if (firstFrameShown_) accessibility_.screenLoaded(screen);
    layout();
}

void WebHost::screenUnloaded(Screen& screen) {
    auto it = inputs_.find(&screen);
    if (it == inputs_.end()) return;
    accessibility_.screenUnloaded(screen);
    // The input may be the one whose event unloaded the screen: it goes
    // once that event is over.
    retired_.push_back(std::move(it->second));
    inputs_.erase(it);
    scheduleRepaint();
    layout();
}

void WebHost::screenRaised(Screen&) {
    modelChanged();
}

void WebHost::modelChanged() {
    std::vector<Shown> screens = shown();
    if (firstFrameShown_) accessibility_.update(screens);
    // What lies under a pointer that stands still changes with the screen.
    refreshRestingPointer(screens);
    scheduleRepaint();
}

void WebHost::refreshRestingPointer(const std::vector<Shown>& screens) {
    if (!pointerInside_) return;
    // With no screen shown the pointer is the page's own.
    const Shown* over = shownAt(screens, lastPointer_);
    updatePointer(
        over, over ? PointF{lastPointer_.x - over->place.x, lastPointer_.y - over->place.y} : lastPointer_);
}

void WebHost::afterDeliveredInput(std::function<void()> then) {
    later_.push_back(std::move(then));
    if (later_.size() == 1) val::global("setTimeout")(handler("aritmeticaRunLater"), 0);
}

void WebHost::runLater() {
    std::vector<std::function<void()>> moves;
    moves.swap(later_);
    for (auto& move : moves) move();
}

void WebHost::toggleFullScreen() {
    if (!document_["fullscreenElement"].isNull() && !document_["fullscreenElement"].isUndefined()) {
        document_.call<val>("exitFullscreen").call<void>("catch", handler("aritmeticaIgnore"));
    } else {
        val root = document_["documentElement"];
        if (root["requestFullscreen"].isUndefined()) return;
        root.call<val>("requestFullscreen").call<void>("catch", handler("aritmeticaIgnore"));
    }
}

void WebHost::layout() {
    fullScreen_ = page::fullScreen();
    for (auto& [screen, input] : inputs_) {
        if (registry_.ownerOf(*screen)) continue;
        // The screen, and beside it its key pad or the pad's button.
        input->resize(fullScreen_ ? page::windowSize() : input->normalWindow());
    }
    std::vector<Shown> screens = shown();
    if (!screens.empty()) {
        const RectF& place = screens.front().place;
        // A canvas given its size again is cleared: only a new size is set.
        std::array<double, 3> size{place.width, place.height, page::pixelRatio()};
        if (size != canvasSize_) {
            canvasSize_ = size;
            page::sizeCanvas({place.width, place.height}, size[2]);
        }
    }
    page::markFullScreen(fullScreen_);
    modelChanged();
}

void WebHost::scheduleRepaint() {
    if (repaintPending_) return;
    repaintPending_ = true;
    page::atNextFrame("aritmeticaPaint");
}

void WebHost::paintIfPending() {
    // The first paint may come before the frame that asked for one.
    if (repaintPending_) paintNow();
}

void WebHost::paintNow() {
    repaintPending_ = false;
    retired_.clear();
    // The canvas keeps the last screen until the pictures of the next one
    // are made (a picture is made when first needed), and stays empty until
    // the fonts are ready (the first screen's own, for its first paint).
    bool ready = fontsReady() || (!painted_ && firstScreenFontsReady());
    for (const Shown& s : shown()) ready = picturesReady(*s.screen) && ready;
    if (!ready) return;
    paint();
    if (!painted_) {
        // The first screen stands painted (the load benchmark waits for it).
        painted_ = true;
        page::markPainted();
        loadOtherPictures();
    }
}

void WebHost::paint() {
    std::vector<Shown> screens = shown();
    canvas_begin();
    // Window pixels to the canvas's, as many as it has.
    auto [width, height, pixelRatio] = canvasSize_;
    double ratio = width > 0 ? std::lround(width * pixelRatio) / width : 1;
    canvas_setTransform(ratio, 0, 0, ratio, 0, 0);
    canvas::style(canvas::kFill, cssColor(kFrameColour));
    canvas_fillRect(0, 0, width, height);
    Painter painter;
    for (const Shown& s : screens) {
        RectF content = s.input->viewport().content();
        double scale = s.input->viewport().scale();
        canvas_save();
        if (&s != &screens.front()) {
            // A dialog's window: a shadow and a thin frame lift it off its screen.
            canvas::shadow("rgba(0,0,0,0.5)", 12);
            canvas::style(canvas::kFill, cssColor(kFrameColour));
            canvas_fillRect(s.place.x - 1, s.place.y - 1, s.place.width + 2, s.place.height + 2);
            canvas::shadow("transparent", 12);
        }
        canvas_translate(s.place.x + content.x, s.place.y + content.y);
        canvas_scale(scale, scale);
        painter.paintScreen(*s.screen, s.input->caret().on());
        canvas_restore();
        if (&s == &screens.front()) painter.paintPad(s.input->pad(), s.input->padKeyHeld());
    }
}

void WebHost::caretTick() {
    bool changed = false;
    for (auto& [screen, input] : inputs_) changed = input->caret().tick() || changed;
    if (changed) scheduleRepaint();
}

void WebHost::windowFocus(bool focused) {
    Screen* front = registry_.front();
    if (!front || !inputs_.count(front)) return;
    if (focused) {
        inputs_[front]->windowActivated();
    } else {
        inputs_[front]->windowDeactivated();
    }
}

void WebHost::pointer(val event) {
    std::string type = event["type"].as<std::string>();
    std::vector<Shown> screens = shown();
    if (screens.empty()) return;
    val box = canvas_.call<val>("getBoundingClientRect");
    PointF page{event["clientX"].as<double>() - box["left"].as<double>(),
                event["clientY"].as<double>() - box["top"].as<double>()};
    const Shown* over = shownAt(screens, page);
    PointF at{page.x - over->place.x, page.y - over->place.y};
    lastPointer_ = page;
    pointerInside_ = type != "pointerleave";
    std::string pointerType = event["pointerType"].as<std::string>();
    int shift = shiftOf(event);
    int id = event["pointerId"].as<int>();
    double time = event["timeStamp"].as<double>();
    WindowInput& input = *over->input;
    // A tooltip goes at a press; a finger shows none.
    if (type == "pointerdown" || type == "pointerleave" || pointerType == "touch") hideTooltip();
    if (type == "pointerdown") {
        sound_.unlock();
        event.call<void>("preventDefault");
        stage_.call<void>("setPointerCapture", id);
        if (pointerType == "touch") {
            touches_.insert(id);
            input.touchBegin(id, at, time, shift);
        } else {
            int button = buttonOf(event["button"].as<int>());
            double dx = page.x - lastPress_.at.x, dy = page.y - lastPress_.at.y;
            bool doubleClick = button == lastPress_.button && time - lastPress_.timeMs < kDoubleClickMs &&
                               std::hypot(dx, dy) <= kDoubleClickDistance;
            lastPress_ = {page, doubleClick ? -kDoubleClickMs : time, button};
            input.pointerDown(at, button, shift, doubleClick);
        }
    } else if (type == "pointermove") {
        if (pointerType == "touch") {
            input.touchMove(id, at, shift);
        } else {
            input.pointerMove(at, event["buttons"].as<int>(), shift);
        }
    } else if (type == "pointerup") {
        if (pointerType == "touch") {
            input.touchEnd(id, at, time, shift);
            touches_.erase(id);
            if (touches_.empty()) input.touchesEnded(shift);
        } else {
            input.pointerUp(at, buttonOf(event["button"].as<int>()), shift);
        }
    } else if (type == "pointercancel") {
        if (pointerType == "touch") {
            touches_.clear();
            input.touchCancel(shift);
        }
    }
    updatePointer(type == "pointerleave" ? nullptr : over, at);
    // It shows once the mouse, no button held, rests where there is one.
    if (type == "pointermove" && pointerType != "touch" && tooltipText_.empty() &&
        event["buttons"].as<int>() == 0) {
        startTooltipTimer(WindowInput::kTooltipDelayMs);
    }
}

void WebHost::updatePointer(const Shown* over, PointF at) {
    std::string css = "default", tip;
    if (over) {
        css = cssCursor(over->input->cursorAt(at), over->input->viewport().scale());
        tip = over->input->tooltipAt(at);
    }
    if (css != cursor_) {
        cursor_ = css;
        setStyle(stage_, "cursor", css);
    }
    // The pointer moved on where the tooltip differs, or the screen changed
    // under it.
    if (tip != tooltipText_) hideTooltip();
}

void WebHost::startTooltipTimer(int ms) {
    val::global("clearTimeout")(tooltipTimer_);
    tooltipTimer_ = val::global("setTimeout")(handler("aritmeticaTooltipTimer"), ms).as<double>();
}

void WebHost::hideTooltip() {
    val::global("clearTimeout")(tooltipTimer_);
    if (tooltipText_.empty()) return;
    tooltipText_.clear();
    tooltip_.set("hidden", true);
}

void WebHost::tooltipTimer() {
    if (!tooltipText_.empty() || !pointerInside_) {
        hideTooltip();  // it has shown long enough
        return;
    }
    std::vector<Shown> screens = shown();
    if (screens.empty()) return;
    const Shown* over = shownAt(screens, lastPointer_);
    std::string tip =
        over->input->tooltipAt({lastPointer_.x - over->place.x, lastPointer_.y - over->place.y});
    if (tip.empty()) return;
    tooltipText_ = tip;
    tooltip_.set("textContent", tip);
    setStyle(tooltip_, "left", cssPixels(lastPointer_.x + 12));
    setStyle(tooltip_, "top", cssPixels(lastPointer_.y + 20));
    tooltip_.set("hidden", false);
    startTooltipTimer(WindowInput::kTooltipShownMs);
}

void WebHost::key(val event) {
    Screen* front = registry_.front();
    if (!front || !inputs_.count(front)) return;
    sound_.unlock();
    std::string code = event["code"].as<std::string>();
    // Any key but a modifier takes the tooltip away.
    static const std::set<std::string> modifiers{"ShiftLeft", "ShiftRight", "ControlLeft", "ControlRight",
                                                 "AltLeft",   "AltRight",   "MetaLeft",    "MetaRight",
                                                 "CapsLock",  "NumLock",    "ScrollLock"};
    if (event["type"].as<std::string>() == "keydown" && !modifiers.count(code)) hideTooltip();
    int shift = shiftOf(event);
    bool command = event["metaKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["altKey"].as<bool>();
    // The browser keeps its own shortcuts; every other key is the screen's.
    if (!command || code == "F11") event.call<void>("preventDefault");
    WindowInput& input = *inputs_[front];
    if (event["type"].as<std::string>() == "keydown") {
        input.keyDown(code, singleCharacter(event["key"].as<std::string>()), shift,
                      event["repeat"].as<bool>());
    } else {
        input.keyUp(code, shift);
    }
}

void WebHost::pressFromAssistiveTechnology(val event) {
    accessibility_.press(event, shown());
}

void WebHost::dragStarted(Control&) {
    cursor_.clear();
}

void WebHost::dragEnded() {
    cursor_.clear();
}

void WebHost::programEnded() {
    stage_.set("hidden", true);
    byId("schermo-intero").set("hidden", true);
    byId("fine").set("hidden", false);
    byId("ricomincia").call<void>("focus");
    if (!document_["fullscreenElement"].isNull() && !document_["fullscreenElement"].isUndefined()) {
        document_.call<val>("exitFullscreen").call<void>("catch", handler("aritmeticaIgnore"));
    }
}

}  // namespace ui::web
