/*
 * Exposes the on-screen key pad to Qt accessibility as buttons. Each PadKeyAccessible holds only
 * the window and a key code and looks its key up anew on every query, so it outlives layout
 * changes and reports itself invisible while its key is not shown. PadAccessibility creates one
 * interface per code on first demand, registers it with Qt and keeps its id until destruction.
 * children, indexOf and childAt are computed from the pad's current layout each call. follow
 * compares the layout and shown state with those of its previous call and sends Qt the matching
 * events.
 */
#include "ui/qt/pad_accessibility.h"

#include <QPointer>
#include <algorithm>
#include <optional>

#include "ui/qt/screen_window.h"

namespace ui::qt {

namespace {

// The button that shows and hides the pad has no key's code.
const std::string kButton;

// The empty code stands for the show/hide button, which exists only while pad.button() gives a
// place. Otherwise the first key in the layout with the code is returned, or nothing when the
// layout no longer shows it.
std::optional<PadKey> shownKey(ScreenWindow& window, const std::string& code) {
    const KeyPad& pad = window.input().pad();
    if (code == kButton) {
        std::optional<RectF> button = pad.button();
        if (!button) return std::nullopt;
        // The button has no code, character or label; only its name and place are filled in.
        return PadKey{.code = {}, .character = 0, .label = {}, .name = KeyPad::kButtonName, .place = *button};
    }
    for (const PadKey& key : pad.layout()) {
        if (key.code == code) return key;
    }
    return std::nullopt;
}

class PadKeyAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    // QPointer turns null when the window is destroyed, which isValid and every query check.
    PadKeyAccessible(ScreenWindow& window, std::string code) : window_(&window), code_(std::move(code)) {}

    bool isValid() const override { return !window_.isNull(); }
    // No QObject stands behind a key; the window is reached through parent().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // Only the name is given, and nothing while the key is not shown.
    QString text(QAccessible::Text t) const override {
        std::optional<PadKey> key = current();
        if (!key || t != QAccessible::Name) return {};
        return QString::fromUtf8(key->name.data(), static_cast<qsizetype>(key->name.size()));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        std::optional<PadKey> key = current();
        if (!key) return {};
        // The key's place is in window pixels; toAlignedRect rounds outward, then only the
        // top-left is mapped to desktop coordinates.
        QRect r = QRectF(key->place.x, key->place.y, key->place.width, key->place.height).toAlignedRect();
        return QRect(window_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        // A key not shown now is reported invisible with no other state.
        if (!current()) {
            state.invisible = true;
            return state;
        }
        // Behind a dialog the screen takes no key.
        state.disabled = !window_->screen().enabled;
        if (code_ == kButton) {
            // Expanded and collapsed are set as opposites, so exactly one holds.
            state.expandable = true;
            state.expanded = window_->input().pad().shown();
            state.collapsed = !state.expanded;
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only the action interface is offered; every other type gives nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        std::optional<PadKey> key = current();
        // Does nothing when the key is gone, the action is unknown or the screen takes no input.
        if (!key || name != pressAction() || !window_->screen().enabled) return;
        if (code_ == kButton) {
            window_->input().pad().toggle();
        } else {
            // A key press is the pad's press immediately followed by its release.
            window_->input().padKeyDown(*key);
            window_->input().padKeyUp();
        }
        // Repaints the whole window so the pad and the screen show the result.
        window_->update();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    std::optional<PadKey> current() const {
        if (!window_) return std::nullopt;
        return shownKey(*window_, code_);
    }

    QPointer<ScreenWindow> window_;
    std::string code_;
};

}  // namespace

PadAccessibility::PadAccessibility(ScreenWindow& window) : window_(window) {}

PadAccessibility::~PadAccessibility() {
    // Deletes through Qt's registry, which owns every interface registered in interfaceOf.
    for (const auto& [code, id] : ids_) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* PadAccessibility::interfaceOf(const std::string& code) {
    auto it = ids_.find(code);
    // Reuses the interface made earlier for the code, so assistive technology sees one object per
    // key.
    if (it != ids_.end()) return QAccessible::accessibleInterface(it->second);
    auto* iface = new PadKeyAccessible(window_, code);
    // Registering hands the interface to Qt's cache; the id is kept for lookup and for deletion in
    // the destructor.
    ids_[code] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

std::vector<QAccessibleInterface*> PadAccessibility::children() {
    std::vector<QAccessibleInterface*> found;
    // The button comes first when shown, then the keys in layout order, matching indexOf and
    // childAt.
    if (window_.input().pad().button()) found.push_back(interfaceOf(kButton));
    for (const PadKey& key : window_.input().pad().layout())
        found.push_back(interfaceOf(std::string(key.code)));
    return found;
}

int PadAccessibility::indexOf(const QAccessibleInterface* iface) {
    std::vector<QAccessibleInterface*> all = children();
    // Rebuilds the list on each call, so the index follows the layout as it is now.
    auto it = std::find(all.begin(), all.end(), iface);
    return it == all.end() ? -1 : static_cast<int>(it - all.begin());
}

QAccessibleInterface* PadAccessibility::childAt(QPoint global) {
    PointF at{double(window_.mapFromGlobal(global).x()), double(window_.mapFromGlobal(global).y())};
    std::optional<RectF> button = window_.input().pad().button();
    // The button is tested before the keys, so it wins at a point that lies in both.
    if (button && button->contains(at)) return interfaceOf(kButton);
    std::optional<PadKey> key = window_.input().pad().keyAt(at);
    return key ? interfaceOf(std::string(key->code)) : nullptr;
}

void PadAccessibility::follow() {
    const KeyPad& pad = window_.input().pad();
    std::vector<std::string> shown;
    for (const PadKey& key : pad.layout()) shown.emplace_back(key.code);
    bool padShown = pad.shown();
    bool reordered = shown != seen_;
    bool expandedChanged = padShown != seenShown_;
    // The seen state is stored before the isActive check, so turning assistive technology on later
    // reports no stale change.
    seen_ = std::move(shown);
    seenShown_ = padShown;
    if (!QAccessible::isActive()) return;
    if (expandedChanged && pad.button()) {
        QAccessible::State changed;
        // Marks both flags as changed, since one turns on as the other turns off.
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(interfaceOf(kButton), changed);
        QAccessible::updateAccessibility(&event);
    }
    if (reordered) {
        // Reorder is sent on the window, whose children include the pad's keys.
        QAccessibleEvent event(&window_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace ui::qt
