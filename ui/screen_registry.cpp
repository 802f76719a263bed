/*
 * Keeps one instance of each screen class, tracks the loaded ones from back to front, and runs
 * every handler through one queue. The input methods wrap their work with postInput, which queues
 * a closure that checks again, when its turn comes, that the screen is still loaded and enabled.
 * pump runs the closures one at a time. After each one it ends the program if no screen is left,
 * and once the queue is empty it asks the host to repaint. The press, drag and dialog-owner state
 * kept here is cleared when its screen unloads, so later events find no press or drag on that
 * screen.
 */
#include "ui/screen_registry.h"

#include <algorithm>

#include "ui/keyboard_navigation.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/text.h"

namespace ui {

ScreenRegistry::ScreenRegistry(Sound& sound, RandomSource::Clock clock)
    : sound_(sound), random_(std::move(clock)) {}

ScreenRegistry::~ScreenRegistry() = default;

// The back pointer is set before the screen is stored, so Screen::registry() works as soon as
// instance() returns. The map holds a unique_ptr, so the returned reference stays valid while the
// registry lives.
Screen& ScreenRegistry::adopt(std::type_index type, std::unique_ptr<Screen> screen) {
    screen->registry_ = this;
    Screen& adopted = *screen;
    screens_.emplace(type, std::move(screen));
    return adopted;
}

// The factory that ScreenRegistration stored calls instance<S>() on this registry. The screen is
// therefore created on the first lookup by name and reused after that.
Screen* ScreenRegistry::instance(std::string_view formName) {
    const ScreenCatalog::Factory* factory = ScreenCatalog::find(formName);
    return factory ? &(*factory)(*this) : nullptr;
}

void ScreenRegistry::show(Screen& screen) {
    // Once the program has ended, no screen loads or comes forward again.
    if (ended_) return;
    if (!screen.loaded_) {
        screen.restoreDesign();
        // loaded_ is set and the screen is pushed before Form_Load runs, so the handler already
        // sees the screen as loaded and may unload it or show others.
        screen.loaded_ = true;
        ++screen.loads_;
        loaded_.push_back(&screen);
        screen.Form_Load();
        // unload has already taken the screen out of loaded_, so it gets no focus, no owner and no
        // host notice.
        if (!screen.loaded_) return;  // Form_Load unloaded it again
        std::vector<Control*> order = screen.tabOrder();
        screen.setFocus(order.empty() ? nullptr : order.front());
        // The screen in front until now: a disabled one is the screen this
        // one stands over as its dialog; an enabled one is the screen it
        // replaces.
        for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
            // The screen that was just pushed is at the back of loaded_, so it is skipped. The
            // loop then stops at the first other screen, so only the screen directly behind can
            // become the owner. Example: with loaded_ = [Main (disabled), Dlg], owners_[Dlg]
            // becomes Main.
            if (*it == &screen) continue;
            if (!(*it)->enabled) owners_[&screen] = *it;
            break;
        }
        ui::screenLoaded(screen);  // keyboard navigation
        if (host_) host_->screenLoaded(screen);
    } else {
        // An already loaded screen only moves to the back of loaded_, which is the front.
        // Form_Load does not run again and the focus is not reset.
        loaded_.erase(std::find(loaded_.begin(), loaded_.end(), &screen));
        loaded_.push_back(&screen);
        if (host_) host_->screenRaised(screen);
    }
}

void ScreenRegistry::unload(Screen& screen) {
    // Unloading a screen that is not loaded does nothing.
    if (!screen.loaded_) return;
    // endDrag also tells the host, so a drag that started on this screen stops following the
    // pointer.
    if (dragging_ && &dragging_->screen() == &screen) endDrag();
    if (pressed_ && &pressed_->screen() == &screen) pressed_ = nullptr;
    screen.loaded_ = false;
    screen.focused_ = nullptr;
    // Both sides of the dialog links go: the entry for this screen as a dialog, and the entries
    // where it is the owner. A dialog whose owner unloads then has ownerOf == nullptr.
    owners_.erase(&screen);
    std::erase_if(owners_, [&screen](const auto& entry) { return entry.second == &screen; });
    loaded_.erase(std::find(loaded_.begin(), loaded_.end(), &screen));
    if (host_) host_->screenUnloaded(screen);
}

void ScreenRegistry::endProgram() {
    if (ended_) return;
    while (!loaded_.empty()) unload(*loaded_.back());
    // Screens are unloaded back to front, so the host hears of each one before ended_ blocks any
    // further show. Queued events are dropped, and pump also stops at ended_ even in the middle of
    // a queue.
    ended_ = true;
    queue_.clear();
    if (host_) host_->programEnded();
}

// A handler that posts while pump is running only appends. The running loop picks the event up
// after the current one, so handlers never nest.
void ScreenRegistry::post(std::function<void()> event) {
    queue_.push_back(std::move(event));
    if (!pumping_) pump();
}

void ScreenRegistry::pump() {
    pumping_ = true;
    while (!queue_.empty() && !ended_) {
        auto event = std::move(queue_.front());
        queue_.pop_front();
        event();
        // If an event unloaded the last screen, afterHandler ends the program, and the loop
        // condition then drops whatever is left in the queue.
        afterHandler();
    }
    pumping_ = false;
    // The host repaints once for each drained queue, not once for each event. After the end it
    // hears programEnded instead.
    if (host_ && !ended_) host_->modelChanged();
}

void ScreenRegistry::afterHandler() {
    if (ended_) return;
    if (loaded_.empty()) endProgram();
}

// An earlier event in the queue may have unloaded or disabled the screen, for example by showing a
// dialog. The check therefore runs when the event's turn comes, not when it is posted.
void ScreenRegistry::postInput(Screen& screen, std::function<void()> event) {
    post([this, &screen, event = std::move(event)] {
        if (screen.loaded_ && screen.enabled && !ended_) event();
    });
}

Screen* ScreenRegistry::ownerOf(const Screen& dialog) const {
    auto it = owners_.find(&dialog);
    return it == owners_.end() ? nullptr : it->second;
}

// loaded_ runs back to front, so the dialogs come forward in the stacking order they already had.
void ScreenRegistry::bringDialogsForward(Screen& owner) {
    if (!host_) return;
    for (Screen* s : loaded_) {
        if (ownerOf(*s) == &owner) host_->bringForward(*s);
    }
}

void ScreenRegistry::toggleFullScreen() {
    if (host_) host_->toggleFullScreen();
}

// A focus move waits in two steps. It first waits in focusMoves_ until the host reports that input
// already delivered has been handled, and only then is it posted. It therefore runs after the
// events of that input. Only the first waiting move registers the callback; later ones join the
// same batch. Without a host the move is posted at once.
void ScreenRegistry::advanceFocus(Screen& screen) {
    focusMoves_.push_back([this, &screen] {
        post([&screen] {
            if (screen.loaded_) screen.focusNext();
        });
    });
    if (!host_) {
        deliverFocusMoves();
    } else if (focusMoves_.size() == 1) {
        host_->afterDeliveredInput([this] { deliverFocusMoves(); });
    }
}

void ScreenRegistry::deliverFocusMoves() {
    std::vector<std::function<void()>> moves;
    // Swapping first means that a move added while the batch runs starts a fresh batch instead of
    // being run or lost here.
    moves.swap(focusMoves_);
    for (auto& move : moves) move();
}

void ScreenRegistry::startDrag(Control& control) {
    dragging_ = &control;
    // pressedButton_ is non-zero only while a mouseDown handler runs. A drag started there ends on
    // that press's button; a drag started elsewhere ends on the left button.
    dragButton_ = pressedButton_ ? pressedButton_ : kLeftButton;
    // The press no longer counts, so the release that ends the drag raises no MouseUp or Click.
    pressed_ = nullptr;
    if (host_) host_->dragStarted(control);
}

void ScreenRegistry::endDrag() {
    dragging_ = nullptr;
    if (host_) host_->dragEnded();
}

void ScreenRegistry::mouseMove(Screen& screen, int x, int y, int buttons, int shift) {
    postInput(screen, [this, &screen, x, y, buttons, shift] {
        if (dragging_) return;  // a drag raises no MouseMove
        Control* target = screen.controlAt(x, y);
        if (!target) {
            screen.Form_MouseMove({buttons, shift, x, y});
        } else if (target->onMouseMove) {
            target->onMouseMove({buttons, shift, x - target->left, y - target->top});
        }
    });
}

void ScreenRegistry::mouseDown(Screen& screen, int x, int y, int button, int shift, bool doubleClick) {
    postInput(screen, [this, &screen, x, y, button, shift, doubleClick] {
        if (dragging_) return;
        Control* target = screen.controlAt(x, y);
        // pressed_ is set even to nullptr, so a press on the bare form cancels an earlier press.
        pressed_ = target;
        if (!target) return;
        pressedButton_ = button;
        bool inBox = target->kind() == Kind::TextBox;
        // The focus moves before the handler runs, and only on the left button.
        if (inBox && button == kLeftButton) screen.setFocus(target);
        if (doubleClick && inBox) {
            // In a text box the second press of a double click raises
            // DblClick, not MouseDown, and the release that follows is no
            // click. Labels and pictures have no double click: for them it is
            // an ordinary press.
            if (target->onDblClick) target->onDblClick();
            pressed_ = nullptr;
        } else if (target->onMouseDown) {
            target->onMouseDown({button, shift, x - target->left, y - target->top});
        }
        // Resetting pressedButton_ means that startDrag called outside this handler falls back to
        // the left button.
        pressedButton_ = 0;
    });
}

void ScreenRegistry::mouseUp(Screen& screen, int x, int y, int button, int shift) {
    postInput(screen, [this, &screen, x, y, button, shift] {
        if (dragging_) {
            if (button != dragButton_) return;  // another button changes nothing
            Control& source = *dragging_;
            endDrag();
            // The dragged control is skipped in the hit test, so it does not catch its own drop.
            Control* target = screen.controlAt(x, y, &source);
            // The drag ends wherever the button is released, but the drop is delivered only over
            // the source's own screen.
            if (&source.screen() != &screen) return;
            if (target) {
                if (target->onDragDrop) target->onDragDrop(source, x - target->left, y - target->top);
            } else {
                screen.Form_DragDrop(source, x, y);
            }
            return;
        }
        Control* pressed = pressed_;
        pressed_ = nullptr;
        Control* target = screen.controlAt(x, y);
        if (pressed && &pressed->screen() == &screen && pressed->isLive()) {
            if (pressed->onMouseUp) pressed->onMouseUp({button, shift, x - pressed->left, y - pressed->top});
            // A click needs the left button, a release over the same control, and the control
            // still live after onMouseUp, which may have hidden or disabled it.
            if (button == kLeftButton && target == pressed && pressed->isLive() && pressed->onClick) {
                pressed->onClick();
            }
        }
    });
}

void ScreenRegistry::mouseUpOutside(Screen& screen, int button, int shift) {
    (void)shift;
    // This uses post instead of postInput, so the press and the drag are cleared even if the
    // screen was disabled or unloaded in the meantime.
    post([this, &screen, button] {
        pressed_ = nullptr;
        if (!dragging_ || button != dragButton_) return;
        Control& source = *dragging_;
        endDrag();
        if (screen.loaded_ && &source.screen() == &screen) screen.Form_DragOutside(source);
    });
}

void ScreenRegistry::keyDown(Screen& screen, int keyCode, char32_t character, int shift) {
    postInput(screen, [&screen, keyCode, character, shift] {
        // The window's own keys are checked before any box sees the key.
        if (handlesKeyDown(screen, keyCode, shift)) return;  // the window's own key
        Control* box = screen.focused();
        if (!box) return;
        if (keyCode == key::kTab) {
            // Tab only moves the focus: no key event.
            screen.focusNext((shift & kShiftKey) != 0);
            return;
        }
        if (character != 0) {
            int code = static_cast<int>(character);
            if (box->onKeyPress) box->onKeyPress(code);
            // onKeyPress may have unloaded the screen, and then the box must not be edited.
            if (!screen.loaded_) return;
            // What the handler did to the text comes first, then the character.
            box->syncCaret();
            if (code == 0 || box->locked) return;
            std::string& text = box->caption;
            // The caret counts characters, not bytes, so byteOffset finds the bytes of the
            // character before the caret. Example: for "né" with caret 2, bytes 1 to 3 go and the
            // caret becomes 1.
            if (code == key::kBackspace) {
                if (box->caret_ > 0) {
                    std::size_t from = byteOffset(text, box->caret_ - 1);
                    text.erase(from, byteOffset(text, box->caret_) - from);
                    --box->caret_;
                }
            } else if (code >= 32) {
                text.insert(byteOffset(text, box->caret_), utf8(static_cast<char32_t>(code)));
                ++box->caret_;
            }
            box->textAtCaret_ = text;
            return;
        }
        box->syncCaret();
        // Keys that type nothing move the caret within [0, length] characters. A locked box still
        // lets the caret move, but Delete does nothing in it.
        int length = textLength(box->caption);
        switch (keyCode) {
            case key::kDelete:
                if (!box->locked && box->caret_ < length) {
                    std::string& text = box->caption;
                    std::size_t from = byteOffset(text, box->caret_);
                    text.erase(from, byteOffset(text, box->caret_ + 1) - from);
                    box->textAtCaret_ = text;
                }
                break;
            case key::kLeft:
                if (box->caret_ > 0) --box->caret_;
                break;
            case key::kRight:
                if (box->caret_ < length) ++box->caret_;
                break;
            case key::kHome:
                box->caret_ = 0;
                break;
            case key::kEnd:
                box->caret_ = length;
                break;
            default:
                break;
        }
    });
}

void ScreenRegistry::keyUp(Screen& screen, int keyCode, int shift) {
    postInput(screen, [&screen, keyCode, shift] {
        if (handlesKeyUp(screen, keyCode, shift)) return;  // the window's own key
        // The release of Tab is swallowed, just as its press raises no key event.
        if (keyCode == key::kTab) return;
        Control* box = screen.focused();
        if (box && box->onKeyUp) box->onKeyUp(keyCode, shift);
    });
}

void ScreenRegistry::closeRequested(Screen& screen) {
    // A disabled screen (one behind a dialog) does not close.
    postInput(screen, [&screen] { screen.Form_CloseRequest(); });
}

namespace {
// The map is a function-local static, so it is built on first use. ScreenRegistration objects in
// other translation units, run during static initialisation, therefore find it already built.
std::map<std::string, ScreenCatalog::Factory, std::less<>>& catalog() {
    static std::map<std::string, ScreenCatalog::Factory, std::less<>> entries;
    return entries;
}
}  // namespace

void ScreenCatalog::add(std::string formName, Factory factory) {
    // Registering the same name again replaces the earlier factory.
    catalog()[std::move(formName)] = factory;
}

const ScreenCatalog::Factory* ScreenCatalog::find(std::string_view formName) {
    auto it = catalog().find(formName);
    // The pointer points into the map; map nodes do not move when other names are added.
    return it == catalog().end() ? nullptr : &it->second;
}

}  // namespace ui
