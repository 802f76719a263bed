/*
 * Exposes each screen's window to assistive technology through Qt's accessibility framework. A
 * factory, installed once, gives a ScreenWindow a window interface whose children are the screen's
 * controls followed by the key pad's keys. ScreenAccessibility registers one interface for each
 * control it is asked about and one notification for each kind of announcement, and deletes them
 * with itself. follow() turns the events the tracker computes into Qt events. News of an inactive
 * window waits until windowFocused() has reported the focus. Actions are done as a left click at a
 * point the model chooses.
 */
#include "ui/qt/screen_accessibility.h"

#include <algorithm>

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "ui/accessibility.h"
#include "ui/keyboard_navigation.h"
#include "ui/qt/pad_accessibility.h"
#include "ui/qt/screen_window.h"
#include "ui/screen.h"

namespace ui::qt {

namespace {

// Model coordinates are in twips. A band from 300 to 600 twips becomes a row starting at y 20, 20
// pixels high, before toWindow maps it.
constexpr double kTwipsPerPixel = 15.0;

// Roles the model does not map come out as NoRole.
QAccessible::Role qtRole(Role role) {
    switch (role) {
        case Role::Button:
            return QAccessible::Button;
        case Role::Text:
            return QAccessible::StaticText;
        case Role::EditableText:
            return QAccessible::EditableText;
        case Role::Picture:
            return QAccessible::Graphic;
        case Role::None:
            break;
    }
    return QAccessible::NoRole;
}

QString shownText(const Control& control) {
    return QString::fromStdString(AccessibilityTracker::shownText(control));
}

// Takes a temporary event; it is only needed for the duration of the call.
void report(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

// An accessible object of a screen's window with no children of its own,
// valid while its window lives.
class LeafOfWindow : public QAccessibleInterface {
  public:
    explicit LeafOfWindow(ScreenWindow& window) : window_(&window) {}

    // QPointer clears itself when the window is destroyed, so the interface turns invalid instead
    // of dangling; methods that touch the window check it first.
    bool isValid() const override { return !window_.isNull(); }
    // No QObject stands behind it; it is reached through its window's interface or its registered
    // id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        // The parent is the interface Qt gives for the window itself.
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  protected:
    QPointer<ScreenWindow> window_;
};

class ControlAccessible : public LeafOfWindow,
                          public QAccessibleTextInterface,
                          public QAccessibleActionInterface {
  public:
    // Holds the control by reference, so it is usable only while that control lives.
    ControlAccessible(ScreenWindow& window, Control& control) : LeafOfWindow(window), control_(control) {}

    Control& control() const { return control_; }

    QString text(QAccessible::Text t) const override {
        if (!window_) return {};
        switch (t) {
            case QAccessible::Name:
                return QString::fromStdString(accessibleName(control_));
            case QAccessible::Value:
                // Only text boxes carry a value.
                return control_.kind() == Kind::TextBox ? shownText(control_) : QString();
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!window_) return {};
        QRect r = window_->windowRectOf(control_);
        // A text takes the height of its row: reviewed line by line, the row
        // reads as one line.
        ReadingBand band = readingBand(control_);
        // The vertical span is replaced only when the reading band differs from the control's own
        // extent. A label 200 twips tall in a row 300 twips tall gets the row's 20 pixels. x and
        // width stay the control's.
        if (band.top != control_.top || band.bottom != control_.top + control_.height) {
            QRect row = window_
                            ->toWindow(QRectF(0, band.top / kTwipsPerPixel, 1,
                                              (band.bottom - band.top) / kTwipsPerPixel))
                            .toAlignedRect();
            r.setTop(row.top());
            r.setBottom(row.bottom());
        }
        // Qt expects screen coordinates, so the window-local rectangle is moved by mapToGlobal.
        return QRect(window_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override { return qtRole(accessibleRole(control_)); }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!window_) {
            state.invalid = true;
            return state;
        }
        const Screen& screen = control_.screen();
        state.invisible = !control_.visible;
        // Behind a dialog nothing of the screen takes input.
        state.disabled = !control_.enabled || !screen.enabled;
        // Focus counts only while the window is active, so a screen behind another claims no
        // focused control.
        bool focus = window_->accessibility().tracker().focus() == &control_ && window_->isActiveWindow();
        switch (accessibleRole(control_)) {
            case Role::Button:
                // A button can take focus only if a click could reach it.
                state.focusable = isClickable(control_);
                state.focused = focus;
                break;
            case Role::EditableText:
                state.focusable = Screen::canTakeFocus(control_);
                state.focused = focus;
                state.editable = !control_.locked;
                state.readOnly = control_.locked;
                break;
            case Role::Text:
                state.readOnly = true;
                break;
            default:
                break;
        }
        return state;
    }

    // Buttons get actions, labels get text, boxes get both, and pictures get neither.
    void* interface_cast(QAccessible::InterfaceType type) override {
        Role role = accessibleRole(control_);
        bool hasText = role == Role::Text || role == Role::EditableText;
        bool acts = role == Role::Button || role == Role::EditableText;
        if (type == QAccessible::TextInterface && hasText)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ActionInterface && acts)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // The text, read only: what a box holds changes by the keyboard alone,
    // through the screen's own key handlers.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // The caret is given only for text boxes; every other control reports 0.
    int cursorPosition() const override { return control_.kind() == Kind::TextBox ? control_.caret() : 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        // Offsets count UTF-16 units of the shown text, as characterCount does.
        return shownText(control_).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shownText(control_).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No attributes: the whole text is reported as one run carrying none.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // A button is pressed, a box takes the focus, as a click there would.
    QStringList actionNames() const override {
        // A box offers only its focus action and everything else only press; doAction does the
        // same click for both.
        if (accessibleRole(control_) == Role::EditableText) return {setFocusAction()};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        // Unknown action names, and a window that is gone, are ignored.
        if (!window_ || !actionNames().contains(name)) return;
        Screen& screen = control_.screen();
        // The model picks the point to click; when it gives none, nothing happens.
        std::optional<ClickPoint> point = pointToClick(screen, control_);
        if (!point) return;
        // Down then up through the registry, with no modifiers, so the screen reacts as to a left
        // click at that point.
        window_->registry().mouseDown(screen, point->x, point->y, kLeftButton, 0);
        window_->registry().mouseUp(screen, point->x, point->y, kLeftButton, 0);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    Control& control_;
};

// What the screen says without being asked, as a notification of its
// window: a screen reader speaks a notification when it shows. It is no
// child of the window, so reviewing the screen never meets it.
class AnnouncementAccessible : public LeafOfWindow {
  public:
    explicit AnnouncementAccessible(ScreenWindow& window) : LeafOfWindow(window) {}

    // Replaces the text; say() then reports the notification shown so that the new text is read.
    void setText(const QString& text) { text_ = text; }

    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    // An empty rectangle: a notification has no place on the screen.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

  private:
    QString text_;
};

// The window of a screen, or of a dialog over its screen.
class WindowAccessible : public QAccessibleWidget {
  public:
    // Made by windowFactory for each ScreenWindow that Qt asks about.
    explicit WindowAccessible(ScreenWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    // widget() is the ScreenWindow passed to the constructor, so the cast holds.
    ScreenWindow& screenWindow() const { return *static_cast<ScreenWindow*>(widget()); }
    ScreenAccessibility& controls() const { return screenWindow().accessibility(); }
    PadAccessibility& pad() const { return screenWindow().padAccessibility(); }

    QAccessible::Role role() const override {
        // A window with an owner is a dialog.
        return screenWindow().owner() ? QAccessible::Dialog : QAccessible::Window;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return screenWindow().windowTitle();
        if (t == QAccessible::Description)
            return QString::fromStdString(accessibleDescription(screenWindow().screen()));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Disabled while the screen does not take input; modal for any dialog.
        if (!screenWindow().screen().enabled) state.disabled = true;
        if (screenWindow().owner()) state.modal = true;
        return state;
    }
    // A dialog acts on the screen it stands over: it controls it.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found =
            QAccessibleWidget::relations(match);
        // Controlled points from a dialog to the window it stands over.
        if (ScreenWindow* owner = screenWindow().owner(); owner && (match & QAccessible::Controlled)) {
            found.append({QAccessible::queryAccessibleInterface(owner), QAccessible::Controlled});
        }
        if (match & QAccessible::Controller) {
            // Found by scanning every top-level widget for visible ScreenWindows owned by this
            // one.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* other = qobject_cast<ScreenWindow*>(w);
                if (other && other->owner() == &screenWindow() && other->isVisible()) {
                    found.append({QAccessible::queryAccessibleInterface(other), QAccessible::Controller});
                }
            }
        }
        return found;
    }

    // The screen's controls, then the key pad's keys.
    int childCount() const override {
        // Controls come first and keys after. With 5 controls and 3 keys, index 6 is key 1.
        return static_cast<int>(controls().children().size() + pad().children().size());
    }
    QAccessibleInterface* child(int index) const override {
        std::vector<Control*> children = controls().children();
        int count = static_cast<int>(children.size());
        // Indexes past the controls go to the pad, and indexes past both give nullptr.
        if (index >= count) {
            std::vector<QAccessibleInterface*> keys = pad().children();
            return index - count < static_cast<int>(keys.size()) ? keys[std::size_t(index - count)] : nullptr;
        }
        if (index < 0) return nullptr;
        // The control list is fetched again on each call, so indexes follow the tracker's current
        // order.
        return controls().interfaceOf(*children[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* iface) const override {
        Control* control = controls().controlOf(iface);
        std::vector<Control*> children = controls().children();
        if (!control) {
            // An interface that is not one of this screen's controls is looked for among the keys,
            // offset by the number of controls.
            int key = pad().indexOf(iface);
            return key < 0 ? -1 : static_cast<int>(children.size()) + key;
        }
        auto it = std::find(children.begin(), children.end(), control);
        return control && it != children.end() ? static_cast<int>(it - children.begin()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        ScreenWindow& window = screenWindow();
        // Keys are hit-tested first, in global coordinates. A point outside the content area,
        // where the pad lies, finds no control.
        if (QAccessibleInterface* key = pad().childAt(QPoint(x, y))) return key;
        QPoint local = window.mapFromGlobal(QPoint(x, y));
        if (!window.contentRect().contains(local)) return nullptr;
        // Twips at the point, truncated to whole numbers for the tracker.
        QPointF at = window.twipsAt(local);
        Control* c = controls().tracker().childAt(static_cast<int>(at.x()), static_cast<int>(at.y()));
        return c ? controls().interfaceOf(*c) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        Control* c = controls().tracker().focus();
        // No focus child while the window is inactive, as in state().
        if (!c || !screenWindow().isActiveWindow()) return nullptr;
        return controls().interfaceOf(*c);
    }
};

QAccessibleInterface* windowFactory(const QString& className, QObject* object) {
    // Any other class name gets nullptr, leaving the widget to the factories Qt has for it;
    // qobject_cast then confirms the object.
    if (className != QLatin1String(ScreenWindow::staticMetaObject.className())) return nullptr;
    auto* window = qobject_cast<ScreenWindow*>(object);
    return window ? new WindowAccessible(window) : nullptr;
}

}  // namespace

void installScreenAccessibility() {
    // The lambda runs once per process, however many ScreenAccessibility objects call this.
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)installed;
}

ScreenAccessibility::ScreenAccessibility(ScreenWindow& window) : window_(window), tracker_(window.screen()) {
    installScreenAccessibility();
}

ScreenAccessibility::~ScreenAccessibility() {
    // Deleting through Qt also unregisters each interface this object registered.
    for (const auto& [control, id] : ids_) QAccessible::deleteAccessibleInterface(id);
    for (const auto& [kind, id] : announcers_) QAccessible::deleteAccessibleInterface(id);
}

std::vector<Control*> ScreenAccessibility::children() const {
    return tracker_.children();
}

QAccessibleInterface* ScreenAccessibility::interfaceOf(Control& control) {
    auto it = ids_.find(&control);
    // One interface per control: later calls return the registered one through its id.
    if (it != ids_.end()) return QAccessible::accessibleInterface(it->second);
    auto* iface = new ControlAccessible(window_, control);
    ids_[&control] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

Control* ScreenAccessibility::controlOf(const QAccessibleInterface* iface) const {
    auto* control = dynamic_cast<const ControlAccessible*>(iface);
    // Only controls this object registered count; a ControlAccessible of another window gives
    // nullptr.
    return control && ids_.count(&control->control()) ? &control->control() : nullptr;
}

void ScreenAccessibility::follow() {
    // The tracker follows the screen also while nobody listens, so that
    // whoever comes hears the next change, not a screen taken as new.
    std::vector<AccessibilityEvent> events = tracker_.follow();
    // With no client listening, no events are sent and waiting news is dropped, but the tracker
    // has still moved on.
    if (!QAccessible::isActive()) {
        waiting_.clear();
        return;
    }
    for (const AccessibilityEvent& event : events) report(event);
}

void ScreenAccessibility::report(const AccessibilityEvent& event) {
    using K = AccessibilityEvent::Kind;
    QAccessibleInterface* windowIface = QAccessible::queryAccessibleInterface(&window_);
    QAccessible::State disabled;
    disabled.disabled = true;
    // Focus events find their control themselves in reportFocus. Any other event with a control
    // gets that control's interface, made if needed.
    QAccessibleInterface* iface =
        event.control && event.kind != K::FocusMoved ? interfaceOf(*event.control) : nullptr;
    switch (event.kind) {
        case K::WindowRenamed:
            ui::qt::report(QAccessibleEvent(windowIface, QAccessible::NameChanged));
            break;
        case K::WindowEnabledChanged:
            // A state change event carries which flags changed, not their values; the client reads
            // the new value from state().
            ui::qt::report(QAccessibleStateChangeEvent(windowIface, disabled));
            break;
        case K::Appeared:
            ui::qt::report(QAccessibleEvent(iface, QAccessible::ObjectCreated));
            ui::qt::report(QAccessibleEvent(iface, QAccessible::ObjectShow));
            break;
        case K::Went:
            ui::qt::report(QAccessibleEvent(iface, QAccessible::ObjectHide));
            ui::qt::report(QAccessibleEvent(iface, QAccessible::ObjectDestroyed));
            break;
        case K::Renamed:
            ui::qt::report(QAccessibleEvent(iface, QAccessible::NameChanged));
            break;
        case K::TextChanged:
            // Reported as the whole text replaced from offset 0, the old text by the new.
            ui::qt::report(QAccessibleTextUpdateEvent(iface, 0, QString::fromStdString(event.before),
                                                      QString::fromStdString(event.after)));
            break;
        case K::CaretMoved:
            ui::qt::report(QAccessibleTextCursorEvent(iface, event.caret));
            break;
        case K::EnabledChanged:
            ui::qt::report(QAccessibleStateChangeEvent(iface, disabled));
            break;
        case K::LockedChanged: {
            QAccessible::State editable;
            // Locking flips both editable and readOnly, so both are marked as changed.
            editable.editable = editable.readOnly = true;
            ui::qt::report(QAccessibleStateChangeEvent(iface, editable));
            break;
        }
        case K::FocusMoved:
            reportFocus();
            break;
        case K::Announced:
            // A screen reader presents a dialog's text itself when the
            // dialog is activated.
            if (event.spoken == Spoken::Heading && isDialog(window_.screen())) break;
            // News of an inactive window waits in waiting_, and windowFocused says it once the
            // window is active.
            if (window_.isActiveWindow()) {
                say(event.spoken, event.after);
            } else {
                waiting_.emplace_back(event.spoken, event.after);
            }
            break;
    }
}

void ScreenAccessibility::say(Spoken kind, const std::string& text) {
    // One notification for each kind of news: a screen reader that reads
    // the text when it comes to the event, after later news of the same
    // round, still finds each text in its own.
    QAccessible::Id& id = announcers_[kind];
    auto* announcer =
        id ? static_cast<AnnouncementAccessible*>(QAccessible::accessibleInterface(id)) : nullptr;
    // Also made afresh when the id no longer resolves to an interface.
    if (!announcer) {
        announcer = new AnnouncementAccessible(window_);
        id = QAccessible::registerAccessibleInterface(announcer);
    }
    announcer->setText(QString::fromStdString(text));
    // Reported shown every time, even with the same text as before, so repeated news is said
    // again.
    ui::qt::report(QAccessibleEvent(announcer, QAccessible::ObjectShow));
}

void ScreenAccessibility::windowFocused() {
    // Qt tells of the window's focus once this returns; the control with
    // the focus comes after, then what the screen said meanwhile.
    QTimer::singleShot(0, &window_, [this] {
        reportFocus();
        std::vector<std::pair<Spoken, std::string>> waiting;
        // Swapped out before speaking, so waiting_ ends up empty even when no client listens.
        waiting.swap(waiting_);
        if (QAccessible::isActive()) {
            for (const auto& [kind, text] : waiting) say(kind, text);
        }
    });
}

void ScreenAccessibility::reportFocus() {
    // Nothing is reported for an inactive window, when no client listens, or when the screen has
    // no focused control.
    if (!QAccessible::isActive() || !window_.isActiveWindow()) return;
    Control* c = tracker_.focus();
    if (!c) return;
    ui::qt::report(QAccessibleEvent(interfaceOf(*c), QAccessible::Focus));
}

}  // namespace ui::qt
