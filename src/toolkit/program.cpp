/*
 * Runs a program's screens: each is built from its registered factory when first asked for, then
 * stacked, activated and fed key, mouse and timer events through its own and its controls'
 * handlers. Every outside event goes through dispatch, which runs the handler through invoke and
 * then tells the display that something changed. invoke counts the nesting depth and reports
 * handler exceptions, while EndProgram unwinds up to dispatch. A closed screen is parked in a
 * graveyard and destroyed only once no handler is running, so a handler that closes its own screen
 * keeps a valid object. Timers that change only their screen sleep while it is hidden, and their
 * missed ticks are replayed at their due times when it is shown again.
 */
#include "toolkit/program.h"

#include <algorithm>
#include <cstdio>

#include "toolkit/paths.h"
#include "toolkit/text.h"

namespace tk {

Program::Program(Services services) : services_(std::move(services)) {}

// The loop is told to stop every timer of the open screens before the controls are destroyed along
// with the forms.
Program::~Program() {
    for (auto& e : forms_)
        for (auto& c : e.form->controls())
            if (c->kind == Kind::Timer) services_.loop->stopTimer(*c);
}

void Program::registerScreen(const std::string& name, Factory factory) {
    factories_[name] = std::move(factory);
}

Form* Program::existing(const std::string& name) const {
    for (auto& e : forms_)
        if (e.name == name) return e.form.get();
    return nullptr;
}

// A name with no registered factory throws Error. A screen already built is returned as it is, so
// a name is built at most once.
Form& Program::form(const std::string& name) {
    if (Form* f = existing(name)) return *f;
    auto factory = factories_.find(name);
    if (factory == factories_.end()) throw Error("No screen named " + name);
    // The entry is stored before Form_Load runs, so a load handler that asks for the same name
    // gets this screen instead of building a second one.
    forms_.push_back(Entry{name, factory->second(*this)});
    Form& f = *forms_.back().form;
    for (auto& c : f.controls())
        if (c->kind == Kind::Timer) timerChanged(*c);
    invoke([&f] { f.Form_Load(); });
    return f;
}

std::vector<Form*> Program::forms() const {
    std::vector<Form*> out;
    for (auto& e : forms_) out.push_back(e.form.get());
    return out;
}

// A screen that is not open is ignored, so closing twice does nothing. Its timers, press,
// visibility, stacking place and owner links all go before the display is told and another screen
// is activated.
void Program::close(Form& f) {
    auto it = std::find_if(forms_.begin(), forms_.end(), [&](const Entry& e) { return e.form.get() == &f; });
    if (it == forms_.end()) return;
    for (auto& c : f.controls())
        if (c->kind == Kind::Timer) services_.loop->stopTimer(*c);
    if (pressed_ && &pressed_->form() == &f) pressed_ = nullptr;
    f.alive_ = false;
    bool wasVisible = f.visible_;
    f.visible_ = false;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    for (auto& e : forms_)
        if (e.form->owner_ == &f) e.form->owner_ = nullptr;
    // The unique_ptr is moved out before the entry is erased, so `f` stays valid for the rest of
    // this call and for any handler still running on it.
    graveyard_.push_back(std::move(it->form));
    forms_.erase(it);
    display_->formClosed(f);
    if (active_ == &f) {
        active_ = nullptr;
        activateNext();
    }
    (void)wasVisible;
    // Inside a handler the graveyard is kept; the outermost dispatch empties it.
    if (depth_ == 0) collect();
}

void Program::collect() {
    // Destroyed only when no handler can still be running on them.
    graveyard_.clear();
}

// Timers stop and the display hears of the end only once, but every call throws EndProgram, which
// unwinds the handlers up to dispatch.
void Program::end() {
    if (!ended_) {
        ended_ = true;
        for (auto& e : forms_)
            for (auto& c : e.form->controls())
                if (c->kind == Kind::Timer) services_.loop->stopTimer(*c);
        display_->programEnded();
    }
    throw EndProgram{};
}

// A std::exception is printed and passed to the failure observer, then swallowed, so one failing
// handler does not stop the event. EndProgram restores the depth and goes on up.
void Program::invoke(const std::function<void()>& handler) {
    if (!handler || ended_) return;
    ++depth_;
    try {
        handler();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "handler stopped: %s\n", e.what());
        if (failureObserver_) failureObserver_(e);
    } catch (const EndProgram&) {
        --depth_;
        throw;
    }
    --depth_;
}

// EndProgram ends here. Collection waits for depth 0, so a dispatch nested inside a running
// handler leaves the graveyard alone.
void Program::dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    try {
        invoke(handler);
    } catch (const EndProgram&) {
    }
    if (depth_ == 0) collect();
    display_->changed();
}

// Catching up may run ticks that close the screen, which is why `alive_` is checked again. Showing
// a screen that is already visible only raises and activates it.
void Program::show(Form& f, Form* owner) {
    if (!f.alive_) return;
    bool wasVisible = f.visible_;
    if (!wasVisible) {
        catchUpTimers(f);
        if (!f.alive_) return;
    }
    if (owner) f.owner_ = owner;
    bool firstShow = !f.everShown_;
    f.visible_ = true;
    f.everShown_ = true;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    zOrder_.push_back(&f);
    if (!wasVisible) {
        startLoopTimers(f);
        display_->formShown(f);
    }
    makeActive(&f);
    // The first control in focus order gets the focus only on the first show, and only if no
    // handler set the focus first.
    if (firstShow && !f.activeControl_) {
        auto order = f.focusOrder();
        if (!order.empty()) setFocus(*order.front());
    }
}

// Only timers that change just this screen are stopped; other timers keep ticking while it is
// hidden.
void Program::hide(Form& f) {
    if (!f.visible_) return;
    f.visible_ = false;
    for (auto& c : f.controls())
        if (waiting(*c)) services_.loop->stopTimer(*c);
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    display_->formHidden(f);
    if (active_ == &f) {
        active_ = nullptr;
        activateNext();
    }
}

// The focused look belongs to the active screen's control alone.
void Program::makeActive(Form* f) {
    // `active_` changes before either control is told to redraw, so the old focused control loses
    // its focused look and the new one gains it.
    if (active_ == f) return;
    Form* was = active_;
    active_ = f;
    if (was && was->activeControl_) was->activeControl_->lookChanged();
    if (!f) return;
    if (f->activeControl_) f->activeControl_->lookChanged();
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), f), zOrder_.end());
    zOrder_.push_back(f);
    display_->formActivated(*f);
    invoke([f] { f->Form_Activate(); });
}

// The topmost enabled screen wins. If none is enabled, the topmost screen is activated anyway, and
// with no screens active_ stays null.
void Program::activateNext() {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
        if ((*it)->Enabled) return makeActive(*it);
    if (!zOrder_.empty()) makeActive(zOrder_.back());
}

void Program::activate(Form& f) {
    dispatch([&] {
        if (f.alive_ && f.visible_) makeActive(&f);
    });
}

// Ends the program when no visible screen is left enabled, which includes the case where none is
// visible at all.
void Program::closeByUser(Form& f) {
    dispatch([&] {
        f.titleBarClose();
        if (std::none_of(zOrder_.begin(), zOrder_.end(), [](const Form* on) { return on->Enabled.get(); })) end();
    });
}

// The focus moves before LostFocus runs. GotFocus is skipped when LostFocus closed the screen or
// moved the focus elsewhere.
void Program::setFocus(Control& c) {
    Form& f = c.form();
    if (!f.alive_ || !f.visible_ || !f.Enabled) throw Error("Invalid procedure call: screen cannot take the focus");
    if (!c.canTakeFocus()) throw Error("Invalid procedure call: control cannot take the focus");
    makeActive(&f);
    Control* old = f.activeControl_;
    if (old == &c) return;
    f.activeControl_ = &c;
    if (old) old->lookChanged();
    c.lookChanged();
    if (old) invoke(old->LostFocus);
    if (f.alive_ && f.activeControl_ == &c) invoke(c.GotFocus);
}

// With no control focused, forward starts at the first control and backward at the last. For
// example, with n=3 and at=2, forward wraps to 0.
void Program::moveFocus(Form& f, bool forward) {
    auto order = f.focusOrder();
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), f.activeControl_);
    size_t n = order.size();
    size_t at = it == order.end() ? (forward ? n - 1 : 0) : static_cast<size_t>(it - order.begin());
    size_t next = forward ? (at + 1) % n : (at + n - 1) % n;
    setFocus(*order[next]);
}

bool Program::inputAllowed(Form& f) const { return !ended_ && f.alive_ && f.visible_ && f.Enabled; }

// `key` is passed by reference, so the form's preview or the control can set it to 0 to swallow
// it. Tab goes backward when the shift mask bit is set, and arrows move focus only from buttons
// and boxes.
void Program::keyDown(int keyCode, int shift) {
    dispatch([&] {
        Form* f = active_;
        if (!f || !inputAllowed(*f)) return;
        int key = keyCode;
        if (f->KeyPreview) f->Form_KeyDown(key, shift);
        if (key == 0 || !f->alive_) return;
        Control* c = f->activeControl_;
        if (c && c->KeyDown) c->KeyDown(key, shift);
        if (key == 0 || !f->alive_) return;
        if (key == kKeyTab) return moveFocus(*f, (shift & kShiftMask) == 0);
        bool arrowMoves = c && (c->kind == Kind::CommandButton || c->kind == Kind::CheckBox ||
                                c->kind == Kind::OptionButton);
        if (arrowMoves && (key == kKeyDown || key == kKeyRight)) return moveFocus(*f, true);
        if (arrowMoves && (key == kKeyUp || key == kKeyLeft)) return moveFocus(*f, false);
    });
}

// A handler can swallow the key by zeroing it. If the control's handler moved the focus, the key
// is not applied to the control it left.
void Program::keyPress(int keyChar) {
    dispatch([&] {
        Form* f = active_;
        if (!f || !inputAllowed(*f)) return;
        int key = keyChar;
        if (f->KeyPreview) f->Form_KeyPress(key);
        // A screen that its key handler hid passes the key to none of its controls.
        if (key == 0 || !f->alive_ || !f->visible_) return;
        Control* c = f->activeControl_;
        if (!c) return;
        if (c->KeyPress) c->KeyPress(key);
        if (key == 0 || !f->alive_ || f->activeControl_ != c) return;
        // Backspace drops one UTF-8 character, and codes below 32 are otherwise ignored. MaxLength
        // 0 means no limit; with MaxLength 3 and text "abc", a further letter is dropped.
        if (c->kind == Kind::TextBox) {
            if (key == kKeyBack) c->setText(utf8DropLast(c->Text()));
            else if (key >= 32 && (c->MaxLength == 0 || utf8Length(c->Text()) < static_cast<size_t>(c->MaxLength)))
                c->setText(c->Text() + utf8Encode(key));
        } else if (c->kind == Kind::CommandButton && (key == kKeyReturn || key == kKeySpace)) {
            if (c->Click) c->Click();
        }
    });
}

// Each byte is sent separately as keyDown then keyPress, each in its own dispatch.
void Program::type(const std::string& keys) {
    for (char ch : keys) {
        keyDown(static_cast<unsigned char>(ch));
        keyPress(static_cast<unsigned char>(ch));
    }
}

// A disabled or hidden control passes the mouse to what lies below it: its container.
Control* Program::deliverable(Control* target) const {
    while (target && !(target->Enabled && target->Visible)) target = target->Container;
    // Null when no container up the chain is enabled and visible; callers then give the event to
    // the form itself.
    return target;
}

// While a button is held after pressing a control, moves go to that control even when the pointer
// is outside it.
void Program::mouseMove(Form& f, Control* target, int button, double x, double y) {
    dispatch([&] {
        if (!inputAllowed(f)) return;
        Control* c = (pressed_ && button != 0) ? pressed_ : deliverable(target);
        if (c) {
            if (c->MouseMove) c->MouseMove(button, 0, x, y);
        } else {
            f.Form_MouseMove(button, 0, x, y);
        }
    });
}

// `pressed_` is set before setFocus, so that if a focus handler closes the screen, close clears it
// and MouseDown is skipped.
void Program::mouseDown(Form& f, Control* target, int button, double x, double y) {
    dispatch([&] {
        if (!inputAllowed(f)) return;
        makeActive(&f);
        Control* c = deliverable(target);
        pressed_ = c;
        if (!c) return f.Form_MouseDown(button, 0, x, y);
        if (c->canTakeFocus()) setFocus(*c);
        if (pressed_ == c && c->form().alive_ && c->MouseDown) c->MouseDown(button, 0, x, y);
    });
}

// `pressed_` is cleared before the input check, so a press never outlives its release even when
// input is refused.
void Program::mouseUp(Form& f, Control* target, int button, double x, double y) {
    dispatch([&] {
        Control* c = pressed_;
        pressed_ = nullptr;
        if (!inputAllowed(f)) return;
        Control* over = deliverable(target);
        bool clicks = button == kLeftButton;
        // A press and release on the bare form gives Form_Click. A press on the form released over
        // a control gives nothing.
        if (!c) {
            if (!over) {
                f.Form_MouseUp(button, 0, x, y);
                if (clicks && f.alive_) f.Form_Click();
            }
            return;
        }
        if (c->MouseUp) c->MouseUp(button, 0, x, y);
        // Click needs the left button released over the same control it went down on, with that
        // control still enabled and its screen alive.
        if (!clicks || over != c || !c->form().alive_ || !c->Enabled) return;
        // The option buttons sharing this container take their values before Click runs, so the
        // handler sees the new choice.
        if (c->kind == Kind::OptionButton) {
            for (Control* sib : c->form().children(c->Container))
                if (sib->kind == Kind::OptionButton) sib->Value = sib == c ? 1 : 0;
        }
        if (c->Click) c->Click();
    });
}

// Press and release run as two dispatches, so handlers fire between them as with real input.
void Program::click(Control& target) {
    Form& f = target.form();
    mouseDown(f, &target);
    mouseUp(f, &target);
}

int Program::MsgBox(const std::string& text, int style, const std::string& title) {
    int answer = services_.messages->show(text, style, title);
    // If the program ended before the box returned, the calling handler is unwound instead of
    // going on with the answer.
    if (ended_) throw EndProgram{};
    return answer;
}

void Program::DoEvents() {
    services_.loop->runPending();
    if (ended_) throw EndProgram{};
}

// Only the exact string "{TAB}" is treated as a key. Anything else is posted as one keyPress per
// byte, with no keyDown, to run later from the loop.
void Program::SendKeys(const std::string& keys) {
    if (keys == "{TAB}") {
        services_.loop->post([this] { keyDown(kKeyTab); });
        return;
    }
    for (char ch : keys)
        services_.loop->post([this, ch] { keyPress(static_cast<unsigned char>(ch)); });
}

double Program::Rnd() { return services_.machine->random(); }
void Program::Randomize() { services_.machine->reseed(); }
int Program::secondsOfDay() { return services_.machine->secondsOfDay(); }
int Program::screenWidth() { return services_.machine->screenWidth(); }

std::string Program::resolve(const std::string& relative) const {
    return resolveInFolder(services_.programFolder, relative);
}

Picture Program::LoadPicture(const std::string& relative) {
    return services_.pictures->load(resolve(relative));
}

// Does nothing when there is no worker or when the display cannot say how the control is drawn.
void Program::LoadPictureAhead(const Control& shownIn, const std::string& relative) {
    if (!services_.worker) return;
    if (std::optional<DrawnAs> drawn = display_->drawnAs(shownIn))
        services_.pictures->loadAhead(resolve(relative), *drawn, *services_.worker);
}

// An Interval of 0 or less leaves the timer off.
bool Program::ticking(const Control& timer) const {
    return timer.kind == Kind::Timer && timer.Enabled && timer.Interval() > 0 && timer.form().alive_ && !ended_;
}

bool Program::waiting(const Control& timer) const { return timer.changesOnlyItsScreen && !timer.form().visible_; }

// While missed ticks are replayed, the time is the due time of the tick being run, so a timer
// restarted from that tick keeps the rhythm it would have had.
long long Program::now() const { return catchingUpAt_ ? *catchingUpAt_ : services_.loop->now(); }

// A timer that changes only its screen keeps its own schedule from now(). The loop runs the timer
// only while it ticks and its screen is visible.
void Program::timerChanged(Control& timer) {
    if (timer.changesOnlyItsScreen) {
        const long long at = now();
        if (waiting(timer)) timer.ticks_.stopHeld(at);
        else timer.ticks_.stop();
        if (ticking(timer)) timer.ticks_.start(at, timer.Interval());
    }
    if (ticking(timer) && !waiting(timer))
        services_.loop->startTimer(timer, timer.Interval(), timer.Interval());
    else
        services_.loop->stopTimer(timer);
}

// A tick the loop delivers after the timer was disabled, its screen closed or hidden, or the
// program ended, is dropped.
void Program::fireTimer(Control& timer) {
    if (ended_ || !timer.form().alive_ || !timer.Enabled || waiting(timer)) return;
    if (timer.changesOnlyItsScreen) timer.ticks_.delivered(now());
    dispatch([&] { timer.TimerTick ? timer.TimerTick() : void(); });
}

// The missed ticks run in time order, each as at the time it was due, so that a timer that
// a tick switches off or restarts goes on from there as it would have.
void Program::catchUpTimers(Form& f) {
    // `until` is fixed at entry, and Restore puts catchingUpAt_ back on every way out, including
    // EndProgram.
    const long long until = now();
    struct Restore {
        std::optional<long long>& at;
        const std::optional<long long> was;
        ~Restore() { at = was; }
    } restore{catchingUpAt_, catchingUpAt_};
    for (;;) {
        Control* next = nullptr;
        long long due = 0;
        for (auto& c : f.controls()) {
            if (!c->changesOnlyItsScreen) continue;
            std::optional<long long> at = c->ticks_.firstDue(until);
            // The strict `<` gives equal due times to the control listed first.
            if (at && (!next || *at < due)) {
                next = c.get();
                due = *at;
            }
        }
        if (!next || !f.alive_ || ended_) return;
        // The tick is marked as run before its handler, so the same tick is never picked twice,
        // even if the handler fails.
        next->ticks_.ran();
        catchingUpAt_ = due;
        invoke(next->TimerTick);
    }
}

// The loop takes the waiting timers on again, in the rhythm they kept.
void Program::startLoopTimers(Form& f) {
    // The first delay is whatever remains until the next due time, and never less than 1. For
    // example, with interval 500, due at 1200 and now 1000, it fires after 200 and then every 500.
    for (auto& c : f.controls())
        if (c->changesOnlyItsScreen && ticking(*c))
            services_.loop->startTimer(*c, c->Interval(), std::max(1LL, c->ticks_.nextDue() - now()));
}

}  // namespace tk
