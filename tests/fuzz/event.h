#pragma once
#include <optional>
#include <string>

namespace fuzz {

enum class Action { Key, MouseMove, MouseDown, MouseUp, Activate, CloseByUser, Advance };

// One piece of user input or one step of time. Screens are named, not pointed at, so that a
// list of events replays on a fresh program; an event whose screen is not on view then does
// nothing.
struct Event {
    Action action = Action::Advance;
    std::string form{};    // the screen the mouse, activation or close goes to
    int x = 0, y = 0;    // client point in twips; the control under it is found when played
    int button = 0;      // pressed or released button; for a move, the buttons held
    int keyCode = 0;     // key-down code, 0 when the key has none
    int shift = 0;
    int character = 0;   // character the key types, 0 when it types none
    long long ms = 0;    // clock advance
    std::string target{};  // what lay under the point when the event was made; for reading only
    bool queued = false;   // input that comes in while the program is busy: it waits for the
                           // event loop, which a handler that lets pending events run opens
};

// A line a developer reads, e.g. "press left thib (5400,720) on cau3".
std::string describe(const Event& e);

// One line of text per event, and back: how the events of a run reach its supervisor.
std::string serialize(const Event& e);
std::optional<Event> parse(const std::string& line);

}  // namespace fuzz
