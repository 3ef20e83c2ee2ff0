#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "toolkit/errors.h"
#include "toolkit/form.h"
#include "toolkit/picture.h"
#include "toolkit/services.h"
#include "toolkit/values.h"
#include "toolkit/sound/audio_out.h"

namespace tk {

// Key codes of the keys the screens and the focus movement use.
enum Key {
    kKeyBack = 8, kKeyTab = 9, kKeyReturn = 13, kKeyEscape = 27, kKeySpace = 32,
    kKeyPageUp = 33, kKeyPageDown = 34, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40,
    kKeyF4 = 115
};
constexpr int kShiftMask = 1;
// Mouse buttons as the handlers receive them; only the left one clicks.
enum MouseButton { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct Services {
    EventLoop* loop = nullptr;
    MessageBoxes* messages = nullptr;
    Machine* machine = nullptr;
    PictureLoader* pictures = nullptr;
    AudioOut* audio = nullptr;
    std::string programFolder;  // without a trailing separator
    Worker* worker = nullptr;   // prepares pictures ahead; without one they are decoded when drawn
};

// The running program: the registry of screens and the one place where user input,
// timer ticks and handler failures are dispatched.
class Program {
public:
    explicit Program(Services services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Screens are known by name, so that screens of different folders can open each other.
    // A screen class names itself in `static constexpr const char* kName`.
    using Factory = std::function<std::unique_ptr<Form>(Program&)>;
    void registerScreen(const std::string& name, Factory factory);
    template <class F> void registerScreen() {
        registerScreen(F::kName, [](Program& p) { return std::unique_ptr<Form>(std::make_unique<F>(p)); });
    }

    // Touching a screen creates it: design values, then Form_Load, before the caller goes on.
    // Only the screens the program registered exist: a typed look-up never adds one, and a
    // name registered for another class (the other edition's screen of that name) is refused.
    Form& form(const std::string& name);
    template <class F> F& form() {
        if (F* f = dynamic_cast<F*>(&form(F::kName))) return *f;
        throw std::logic_error(std::string("Screen ") + F::kName + " is registered for another class");
    }
    Form* existing(const std::string& name) const;
    template <class F> F* existing() { return dynamic_cast<F*>(existing(F::kName)); }
    // Closing a screen that does not exist does nothing and does not create it.
    void close(const std::string& name) {
        if (Form* f = existing(name)) close(*f);
    }
    template <class F> void close() { close(F::kName); }
    void close(Form& form);

    // The program ends at once: no closing handler runs, and the handler that asked
    // for it stops here.
    [[noreturn]] void end();
    bool ended() const { return ended_; }

    // Runs one handler as the toolkit does: a failure that escapes ends the handler, not
    // the program; End stops it; closed screens are discarded once nothing runs any more.
    void dispatch(const std::function<void()>& handler);
    // Calls an event handler of a control from within a running handler (focus moves).
    void invoke(const std::function<void()>& handler);
    // Hears of every failure that ends a handler, so that a test can tell one from another.
    void setFailureObserver(std::function<void(const std::exception&)> observer) {
        failureObserver_ = std::move(observer);
    }

    // Input, as the user gives it, to the active screen.
    void keyDown(int keyCode, int shift = 0);
    void keyPress(int keyChar);
    void type(const std::string& keys);  // keyDown/keyPress for each ASCII character
    void mouseMove(Form& form, Control* target, int button = 0, double x = 0, double y = 0);
    void mouseDown(Form& form, Control* target, int button = kLeftButton, double x = 0, double y = 0);
    void mouseUp(Form& form, Control* target, int button = kLeftButton, double x = 0, double y = 0);
    void click(Control& target);  // left press and release on the same control
    void activate(Form& form);    // the user brings a window to the front
    // Title-bar close: no handler runs, unless the screen takes it as one of its own ways on;
    // with no screen left on view that takes input, the program ends.
    void closeByUser(Form& form);

    // Services for the screens.
    int MsgBox(const std::string& text, int style, const std::string& title);
    void DoEvents();
    void SendKeys(const std::string& keys);
    double Rnd();
    void Randomize();
    int secondsOfDay();
    int screenWidth();
    const std::string& programFolder() const { return services_.programFolder; }
    // Program-folder relative path written the classic way ("\image\12.jpg") to a real file name.
    std::string resolve(const std::string& relative) const;
    Picture LoadPicture(const std::string& relative);
    // A picture the screen is likely to show next in `shownIn`, read and decoded ahead off the
    // UI thread; LoadPicture takes it while the file is unchanged, and fails as ever otherwise.
    void LoadPictureAhead(const Control& shownIn, const std::string& relative);
    Worker* worker() const { return services_.worker; }
    AudioOut& audio() { return *services_.audio; }

    Form* activeForm() const { return active_; }
    std::vector<Form*> forms() const;  // every live screen, in creation order
    void setFocus(Control& c);
    void setDisplay(Display* d) { display_ = d; }
    Display& display() { return *display_; }
    void timerChanged(Control& timer);
    void fireTimer(Control& timer);

private:
    void show(Form& form, Form* owner);
    void hide(Form& form);
    // A timer that changes only its screen waits while the screen is hidden: the loop does not
    // run it, and its missed ticks run when the screen shows again.
    bool ticking(const Control& timer) const;
    bool waiting(const Control& timer) const;
    long long now() const;
    void catchUpTimers(Form& form);
    void startLoopTimers(Form& form);
    void makeActive(Form* form);
    void activateNext();
    void moveFocus(Form& form, bool forward);
    bool inputAllowed(Form& form) const;
    Control* deliverable(Control* target) const;
    void collect();
    friend class Form;

    struct Entry {
        std::string name;
        std::unique_ptr<Form> form;
    };
    std::map<std::string, Factory> factories_;
    Services services_;
    Display defaultDisplay_;
    Display* display_ = &defaultDisplay_;
    std::vector<Entry> forms_;
    std::vector<std::unique_ptr<Form>> graveyard_;
    std::vector<Form*> zOrder_;  // visible screens, front last
    Form* active_ = nullptr;
    Control* pressed_ = nullptr;
    std::function<void(const std::exception&)> failureObserver_;
    int depth_ = 0;
    bool ended_ = false;
    std::optional<long long> catchingUpAt_;  // the time of the missed tick that runs now
};

// A procedure that skips each statement that fails and goes on with the next one.
// A failing test skips the statement it guards. The end of the program is not skipped.
template <class... Steps> void skipOnError(Steps&&... steps) {
    auto run = [](auto&& step) {
        try {
            step();
        } catch (const Error&) {
        }
    };
    (run(steps), ...);
}

}  // namespace tk

namespace tk {

// In a skip-on-error procedure a test whose condition fails counts as held:
// the classic runtime resumed at the first statement the test guards.
template <class Cond> bool holdsOnError(Cond&& cond) {
    try {
        return static_cast<bool>(cond());
    } catch (const Error&) {
        return true;
    }
}

}  // namespace tk
