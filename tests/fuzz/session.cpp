#include "session.h"

#include <algorithm>
#include <cmath>

#include "toolkit/errors.h"

namespace fuzz {
namespace {

constexpr int kScreenWidths[] = {800, 1024, 0};
constexpr long long kSecondsPerDay = 24 * 3600;

// Independent streams of one seed, so that the draws do not shift when the events do.
std::mt19937_64 stream(std::uint64_t seed, std::uint64_t tag) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(tag)};
    return std::mt19937_64(sequence);
}

// The buttons of a message box style, by their classic codes.
std::vector<int> buttonsOf(int style) {
    switch (style & 7) {
        case 1: return {1, 2};
        case 2: return {3, 4, 5};
        case 3: return {6, 7, 2};
        case 4: return {6, 7};
        case 5: return {4, 2};
        default: return {1};
    }
}

}  // namespace

int screenWidthOf(std::uint64_t seed) { return kScreenWidths[seed % std::size(kScreenWidths)]; }

Session::Session(std::string folder, const Edition& edition, std::uint64_t seed)
    : folder_(std::move(folder)),
      edition_(edition),
      width_(screenWidthOf(seed)),
      machineRandom_(stream(seed, 1)),
      boxRandom_(stream(seed, 2)),
      elapsedBefore_(static_cast<long long>(seed % kSecondsPerDay) * 1000) {
    start();
}

Session::~Session() = default;

// The ended program goes first, so that no screen of it outlives its program.
void Session::start() {
    if (t_) elapsedBefore_ += t_->clock.now();
    screens_.reset();
    t_.reset();
    t_ = std::make_unique<tk::TestProgram>(folder_, &worker_);
    screens_ = std::make_unique<PaintedScreens>(t_->program, width_ == 800 ? QSize(800, 600) : QSize(1024, 768));
    t_->machine.width = width_;
    t_->machine.rnd = [this] { return std::ldexp(static_cast<double>(machineRandom_() >> 11), -53); };
    t_->messages.whileOpen = [this] { answerMessageBox(); };
    t_->program.setFailureObserver([this](const std::exception& e) {
        if (!failureByDesign(e)) faults_.push_back(e.what());
    });
    held_ = 0;
    edition_.registerScreens(t_->program);
    t_->program.dispatch([this] { t_->program.form(edition_.startScreen).Show(); });
}

// A modal box lets timers run while it waits, as the event loop under it does.
void Session::answerMessageBox() {
    ++messageBoxes_;
    std::vector<int> buttons = buttonsOf(t_->messages.shown.back().style);
    t_->messages.shown.clear();
    t_->messages.answers.push_back(buttons[boxRandom_() % buttons.size()]);
    if (boxRandom_() % 3 == 0) advance(static_cast<long long>(1 + boxRandom_() % 60000));
}

// Time asked for inside a message box may reach past the end of the advance that opened it.
void Session::advance(long long ms) {
    clockAsked_ = std::max(clockAsked_, t_->clock.now() + ms);
    t_->advance(ms);
}

std::optional<Violation> Session::play(const Event& e) {
    faults_.clear();
    if (t_->program.ended()) start();
    long long before = t_->clock.now();
    clockAsked_ = before;
    t_->machine.seconds = static_cast<int>(((elapsedBefore_ + before) / 1000) % kSecondsPerDay);
    std::vector<CountdownReading> countdowns = readCountdowns(t_->program);
    std::vector<StudyCounters> studyCounters = readStudyCounters(t_->program);
    if (e.queued) {
        t_->clock.post([this, e] { deliver(e); });
    } else {
        deliver(e);
        t_->clock.runPending();
    }
    screens_->paintChanges();
    return firstViolation({t_->program, faults_, before, t_->clock.now(), clockAsked_, countdowns, studyCounters});
}

tk::Form* Session::onView(const std::string& name) const {
    tk::Form* f = t_->program.existing(name);
    return f && f->Visible() ? f : nullptr;
}

namespace {

// The control under the point gets the mouse, with the point made relative to it.
template <class Deliver> void atPoint(tk::Form& f, const Event& e, Deliver deliverTo) {
    tk::Control* c = f.hitTest(e.x, e.y);
    double x = e.x, y = e.y;
    if (c) {
        tk::Rect r = f.screenRect(*c);
        x -= r.left;
        y -= r.top;
    }
    deliverTo(f, c, e.button, x, y);
}

}  // namespace

// What the front end does with each piece of input: a key's character follows its key-down
// only on the screen that had it; a press first activates the window it lands on; only
// enabled screens with a close button close by the user's hand.
void Session::deliver(const Event& e) {
    tk::Program& app = t_->program;
    auto mouseMove = [&](tk::Form& f, tk::Control* c, int b, double x, double y) { app.mouseMove(f, c, b, x, y); };
    auto mouseDown = [&](tk::Form& f, tk::Control* c, int b, double x, double y) { app.mouseDown(f, c, b, x, y); };
    auto mouseUp = [&](tk::Form& f, tk::Control* c, int b, double x, double y) { app.mouseUp(f, c, b, x, y); };
    switch (e.action) {
        case Action::Key: {
            const tk::Form* before = app.activeForm();
            if (e.keyCode != 0) app.keyDown(e.keyCode, e.shift);
            if (e.character != 0 && !app.ended() && app.activeForm() == before) app.keyPress(e.character);
            return;
        }
        case Action::MouseMove:
            if (tk::Form* f = onView(e.form)) atPoint(*f, e, mouseMove);
            return;
        case Action::MouseDown:
            held_ = e.button;
            press_ = e;
            if (tk::Form* f = onView(e.form); f && f->Enabled && app.activeForm() != f) app.activate(*f);
            if (tk::Form* f = onView(e.form); f && !app.ended()) atPoint(*f, e, mouseDown);
            return;
        case Action::MouseUp:
            held_ = 0;
            if (tk::Form* f = onView(e.form)) atPoint(*f, e, mouseUp);
            return;
        case Action::Activate:
            if (tk::Form* f = onView(e.form); f && f->Enabled && app.activeForm() != f) app.activate(*f);
            return;
        case Action::CloseByUser:
            if (tk::Form* f = onView(e.form); f && f->design.controlBox && f->Enabled) app.closeByUser(*f);
            return;
        case Action::Advance:
            advance(e.ms);
            return;
    }
}

}  // namespace fuzz
