#include "event_source.h"

#include <algorithm>
#include <vector>

namespace fuzz {
namespace {

constexpr int kLeft = 1, kRight = 2, kMiddle = 4;
constexpr int kCtrl = 2;

// Letters a Vietnamese keyboard types that have no key code of their own.
constexpr int kVietnameseLetters[] = {0x0111, 0x00E0, 0x1EBF, 0x01B0, 0x1EA1};
constexpr int kOtherKeys[] = {35, 36, 46, 112, 115, 116, 123};  // End, Home, Delete, F1, F4, F5, F12

std::string nameOf(const tk::Control* c) {
    if (!c) return "background";
    return c->index ? c->name + "(" + std::to_string(c->index) + ")" : c->name;
}

bool pointable(const tk::Control& c) {
    return c.shownOnScreen() && c.Width > 0 && c.Height > 0 && c.kind != tk::Kind::Line &&
           c.kind != tk::Kind::Shape && c.kind != tk::Kind::Timer && c.kind != tk::Kind::MediaPlayer;
}

std::vector<tk::Form*> onView(const tk::Program& p) {
    std::vector<tk::Form*> out;
    for (tk::Form* f : p.forms())
        if (f->Visible()) out.push_back(f);
    return out;
}

}  // namespace

EventSource::EventSource(std::uint64_t seed) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32), 3u};
    random_.seed(sequence);
}

int EventSource::below(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

bool EventSource::chance(double p) { return static_cast<double>(random_() >> 11) * 0x1.0p-53 < p; }

// Now and then input comes in while a handler runs; most of it comes when the program waits.
Event EventSource::next(const Session& session) {
    Event e = fresh(session);
    e.queued = e.action != Action::Advance && chance(0.1);
    return e;
}

Event EventSource::fresh(const Session& session) {
    if (session.heldButton() && chance(0.45)) return release(session);
    if (session.program().ended() || onView(session.program()).empty()) return chance(0.5) ? key() : advance();
    int r = below(100);
    if (r < 30) return key();
    if (r < 72) return mouse(session);
    if (r < 76) {
        std::vector<tk::Form*> forms = onView(session.program());
        return Event{.action = r < 75 ? Action::Activate : Action::CloseByUser,
                     .form = forms[static_cast<size_t>(below(static_cast<int>(forms.size())))]->name};
    }
    return advance();
}

// Mostly what answers and moves through a sheet; now and then anything else on the keyboard.
Event EventSource::key() {
    Event e{.action = Action::Key};
    auto typed = [&e](int code, int character, int shift = 0) {
        e.keyCode = code;
        e.character = character;
        e.shift = shift;
    };
    int r = below(100);
    if (r < 30) {
        int digit = 1 + below(4);
        typed('0' + digit, '0' + digit);
    } else if (r < 36) {
        int digit = std::vector<int>{0, 5, 6, 7, 8, 9}[static_cast<size_t>(below(6))];
        typed('0' + digit, '0' + digit);
    } else if (r < 46) {
        typed(tk::kKeyReturn, tk::kKeyReturn);
    } else if (r < 50) {
        typed(tk::kKeyEscape, tk::kKeyEscape);
    } else if (r < 58) {
        typed(tk::kKeyTab, 0, chance(0.3) ? tk::kShiftMask : 0);
    } else if (r < 73) {
        typed(tk::kKeyLeft + below(4), 0);
    } else if (r < 77) {
        typed(chance(0.5) ? tk::kKeyPageUp : tk::kKeyPageDown, 0);
    } else if (r < 85) {
        int letter = below(26);
        bool upper = chance(0.2);
        typed('A' + letter, (upper ? 'A' : 'a') + letter, upper ? tk::kShiftMask : 0);
    } else if (r < 89) {
        if (chance(0.5)) typed(tk::kKeyBack, tk::kKeyBack);
        else typed(tk::kKeySpace, tk::kKeySpace);
    } else if (r < 92) {
        int digit = below(10);
        typed(96 + digit, '0' + digit);
    } else if (r < 95) {
        typed(kOtherKeys[below(std::size(kOtherKeys))], 0);
    } else if (r < 97) {
        typed(0, kVietnameseLetters[below(std::size(kVietnameseLetters))]);
    } else {
        int letter = below(26);
        typed('A' + letter, 1 + letter, kCtrl);
    }
    return e;
}

Event EventSource::mouse(const Session& session) {
    const tk::Program& p = session.program();
    std::vector<tk::Form*> forms = onView(p);
    tk::Form* form = forms[static_cast<size_t>(below(static_cast<int>(forms.size())))];
    if (p.activeForm() && p.activeForm()->Visible() && chance(0.65)) form = p.activeForm();
    if (chance(0.7)) return press(*form);
    // While a button is held the window pressed keeps the mouse, wherever the pointer is.
    Event e = press(*form);
    e.action = Action::MouseMove;
    e.button = session.heldButton();
    if (e.button) {
        e.form = session.lastPress().form;
        const tk::Form* pressed = p.existing(e.form);
        e.target = pressed ? nameOf(pressed->hitTest(e.x, e.y)) : "";
    }
    return e;
}

// On a control three times in four, at a point inside it that the window shows; the control
// that gets the press is whatever lies on top there.
Event EventSource::press(const tk::Form& form) {
    Event e{.action = Action::MouseDown, .form = form.name};
    int r = below(20);
    e.button = r < 17 ? kLeft : r < 19 ? kRight : kMiddle;
    std::vector<const tk::Control*> controls;
    for (const auto& c : form.controls())
        if (pointable(*c)) controls.push_back(c.get());
    bool placed = false;
    if (!controls.empty() && chance(0.75)) {
        const tk::Control& c = *controls[static_cast<size_t>(below(static_cast<int>(controls.size())))];
        tk::Rect area = form.screenRect(c);
        int left = std::max(area.left, 0), top = std::max(area.top, 0);
        int right = std::min(area.left + area.width, form.Width.get());
        int bottom = std::min(area.top + area.height, form.Height.get());
        if (right > left && bottom > top) {
            e.x = left + below(right - left);
            e.y = top + below(bottom - top);
            placed = true;
        }
    }
    if (!placed) {
        e.x = below(form.Width);
        e.y = below(form.Height);
    }
    e.target = nameOf(form.hitTest(e.x, e.y));
    return e;
}

// Mostly where the press was, which makes a click; otherwise the pointer has moved away.
Event EventSource::release(const Session& session) {
    Event e = session.lastPress();
    e.action = Action::MouseUp;
    e.button = session.heldButton();
    const tk::Form* form = session.program().existing(e.form);
    if (form && chance(0.35)) {
        e.x = below(form->Width);
        e.y = below(form->Height);
    }
    e.target = form ? nameOf(form->hitTest(e.x, e.y)) : "";
    return e;
}

// Mostly short steps; now and then long enough to run out an exam.
Event EventSource::advance() {
    Event e{.action = Action::Advance};
    int r = below(100);
    if (r < 55) e.ms = 1 + below(300);
    else if (r < 88) e.ms = 300 + below(4700);
    else if (r < 97) e.ms = 5000 + below(115000);
    else e.ms = 120000 + below(25 * 60000 - 120000 + 1);
    return e;
}

}  // namespace fuzz
