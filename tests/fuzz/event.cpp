/*
 * Turns Event records into readable text and into a single line of fields, and parses such a line
 * back. describe builds its phrase from key, button and position helpers. serialize and parse use
 * the same field order, writing "-" for an empty name so that every line has eleven fields
 * separated by whitespace.
 */
#include "event.h"

#include <sstream>

#include "toolkit/program.h"
#include "toolkit/text.h"

namespace fuzz {
namespace {

// Named keys are checked first, then ranges: 97 gives "keypad 1" and 112 gives "F1". Any other key
// shows its quoted character, or its bare code when it types none.
std::string keyName(int code, int character) {
    switch (code) {
        case tk::kKeyBack: return "Backspace";
        case tk::kKeyTab: return "Tab";
        case tk::kKeyReturn: return "Enter";
        case tk::kKeyEscape: return "Esc";
        case tk::kKeySpace: return "Space";
        case tk::kKeyPageUp: return "PageUp";
        case tk::kKeyPageDown: return "PageDown";
        case 35: return "End";
        case 36: return "Home";
        case tk::kKeyLeft: return "Left";
        case tk::kKeyUp: return "Up";
        case tk::kKeyRight: return "Right";
        case tk::kKeyDown: return "Down";
        case 46: return "Delete";
        default: break;
    }
    if (code >= 96 && code <= 105) return "keypad " + std::to_string(code - 96);
    if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
    if (character != 0) return "'" + tk::utf8Encode(character) + "'";
    return "code " + std::to_string(code);
}

// Values other than 0, 1, 2 and 4, such as 3 for two held buttons, are printed as plain numbers.
std::string buttonName(int button) {
    switch (button) {
        case 0: return "none";
        case 1: return "left";
        case 2: return "right";
        case 4: return "middle";
        default: return std::to_string(button);
    }
}

// Gives the form and point, with " on " and the target added only when a target was recorded.
std::string at(const Event& e) {
    std::string text = e.form + " (" + std::to_string(e.x) + "," + std::to_string(e.y) + ")";
    return e.target.empty() ? text : text + " on " + e.target;
}

}  // namespace

std::string describe(const Event& e) {
    // A queued event is described as its unqueued copy with a suffix, so the recursion runs only
    // one level deep.
    if (e.queued) {
        Event now = e;
        now.queued = false;
        return describe(now) + ", queued while the program is busy";
    }
    switch (e.action) {
        case Action::Key: {
            std::string name = keyName(e.keyCode, e.character);
            // Modifiers are prepended Alt first, so Ctrl and Shift end up in front. For example,
            // shift bits 2 and 4 on 'a' give "key Ctrl+Alt+'a'".
            if (e.shift & 4) name = "Alt+" + name;
            if (e.shift & 2) name = "Ctrl+" + name;
            if (e.shift & tk::kShiftMask) name = "Shift+" + name;
            return "key " + name;
        }
        case Action::MouseMove: return "move " + at(e) + " holding " + buttonName(e.button);
        case Action::MouseDown: return "press " + buttonName(e.button) + " " + at(e);
        case Action::MouseUp: return "release " + buttonName(e.button) + " " + at(e);
        case Action::Activate: return "activate " + e.form;
        case Action::CloseByUser: return "close " + e.form + " by its title bar";
        case Action::Advance: return "advance " + std::to_string(e.ms) + " ms";
    }
    // Reached only for an action value outside the enum.
    return {};
}

std::string serialize(const Event& e) {
    std::ostringstream out;
    // The fields must stay in the order parse reads them. queued is written as 0 or 1, which parse
    // reads back as a bool.
    out << static_cast<int>(e.action) << ' ' << (e.form.empty() ? "-" : e.form) << ' ' << e.x << ' ' << e.y << ' '
        << e.button << ' ' << e.keyCode << ' ' << e.shift << ' ' << e.character << ' ' << e.ms << ' '
        << (e.target.empty() ? "-" : e.target) << ' ' << e.queued;
    return out.str();
}

std::optional<Event> parse(const std::string& line) {
    std::istringstream in(line);
    Event e;
    int action = 0;
    in >> action >> e.form >> e.x >> e.y >> e.button >> e.keyCode >> e.shift >> e.character >> e.ms;
    // A failed extraction sticks to the stream, so a short or malformed line fails here even if an
    // earlier field was the one that went wrong.
    if (!(in >> e.target >> e.queued)) return std::nullopt;
    // Values outside Key through Advance are rejected before the cast.
    if (action < 0 || action > static_cast<int>(Action::Advance)) return std::nullopt;
    e.action = static_cast<Action>(action);
    // Turns the "-" written by serialize back into an empty name.
    if (e.form == "-") e.form.clear();
    if (e.target == "-") e.target.clear();
    return e;
}

}  // namespace fuzz
