// One top-level window per loaded screen. It paints the screen from the
// model and hands Qt's mouse, touch and key events to the model's input of
// the window (ui/window_input.h), which decides what they mean; what stays
// here is Qt's own: the X server's auto-repeat pairing and the timers.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "ui/screen.h"
#include "ui/window_input.h"

class QTouchEvent;

namespace ui::qt {

class CaretTimer;
class PadAccessibility;
class ScreenAccessibility;

class ScreenWindow : public QWidget {
    Q_OBJECT
  public:
    ScreenWindow(ScreenRegistry& registry, Screen& screen);
    ~ScreenWindow() override;

    Screen& screen() const { return screen_; }
    ScreenRegistry& registry() const { return registry_; }
    // Follows the model: caption, enabled look, pointer, and what assistive
    // technology is told.
    void refresh();
    // The model unloaded the screen: the window goes without asking it.
    void closeFromModel();
    // Makes this window a dialog of the window it stands over: the window
    // manager keeps it above that one, with no minimise or maximise button.
    void standOver(ScreenWindow& owner);
    ScreenWindow* owner() const { return owner_; }

    WindowInput& input() { return input_; }
    // The screen's client area in pixels at 100 %.
    QSize designSize() const { return designSize_; }
    // The window neither maximised nor full screen: the screen, and beside
    // it the key pad or its button.
    QSize normalSize() const;
    // How much the screen is enlarged in the window, and where it stands.
    double scale() const;
    QRectF contentRect() const;
    // A dialog takes the scale of the screen it stands over.
    void setDialogScale(double scale);
    // A point of the window in the screen's twips, a rectangle of the
    // screen (pixels at 100 %) in the window, and a control's place there.
    QPointF twipsAt(QPointF position) const;
    QRectF toWindow(const QRectF& pixels) const;
    // Where assistive technology finds a control in the window.
    QRect windowRectOf(const Control& control) const;
    ScreenAccessibility& accessibility() const { return *accessibility_; }
    PadAccessibility& padAccessibility() const { return *padAccessibility_; }

    // The window manager or F11 changed the window's state (maximised, full
    // screen, normal), or its size changed the scale.
    std::function<void()> onWindowStateChanged;
    std::function<void()> onScaleChanged;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void updatePointer(QPointF position);
    void touch(QTouchEvent* event);

    // A key release that may be half of an X server's auto-repeat pair: the
    // server sends a held key's repeats as a release and a press at the same
    // moment, and the toolkit does not always mark them. The model holds the
    // release back; a press of the same key at once makes it a repeat, and
    // otherwise it goes out after a moment.
    struct HeldRelease {
        quint32 scanCode = 0;
        quint64 timestamp = 0;
    };

    ScreenRegistry& registry_;
    Screen& screen_;
    WindowInput input_;
    CaretTimer* caret_;
    ScreenWindow* owner_ = nullptr;
    QSize designSize_;
    bool closingFromModel_ = false;
    QPointF lastPosition_{-1, -1};
    std::optional<HeldRelease> heldRelease_;
    QTimer heldReleaseTimer_;
    double lastScale_ = 1.0;
    std::unique_ptr<ScreenAccessibility> accessibility_;
    std::unique_ptr<PadAccessibility> padAccessibility_;
};

}  // namespace ui::qt
