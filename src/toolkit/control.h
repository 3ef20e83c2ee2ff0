#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/color.h"
#include "toolkit/painted.h"
#include "toolkit/picture.h"
#include "toolkit/tick_schedule.h"

namespace tk {

class Form;

enum class Kind {
    Label, CommandButton, CheckBox, Frame, Image, PictureBox, TextBox, ComboBox,
    ListBox, OptionButton, Line, Shape, Timer, Movie, MediaPlayer
};

struct Font {
    const char* name = "VNI-Times";
    double size = 9.75;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum class Align { Left, Right, Center };
enum class ButtonStyle { Standard, Graphical };  // Graphical: the painted-background style
enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

// A design colour left to the control's kind: the window colour for text, list and combo
// boxes, the button face for the rest; a shape without a back colour is transparent.
constexpr Color kKindDefault = 0xFFFFFFFF;

struct Rect { int left = 0, top = 0, width = 0, height = 0; };

// Lightweight controls are painted on their container, below every windowed control;
// painting and hit-testing both follow this.
bool isLightweight(Kind kind);

// Design values of one control, written as a table in each screen's source.
// Fields are in the order designated initializers must follow.
struct Design {
    const char* name = "";
    Kind kind = Kind::Label;
    int index = 0;              // >0: element of a control array (arrays are indexed from 1)
    Rect pos{};                 // twips, relative to the container
    const char* caption = "";   // caption, or the text of a text box / combo box
    Font font{};
    Color fore = kSysWindowText;
    Color back = kKindDefault;  // the classic default of the control's kind
    bool backTransparent = false;
    bool visible = true;
    bool enabled = true;
    int tabIndex = -1;          // -1: after the ones that have an index, in declaration order
    bool tabStop = true;
    const char* container = nullptr;  // name of a Frame or PictureBox; index 1 when it is an array
    int containerIndex = 0;
    Align align = Align::Left;
    ButtonStyle style = ButtonStyle::Standard;
    bool border = false;        // labels, images, picture boxes: fixed single border
    bool stretch = false;       // images: picture scaled to the control
    bool wordWrap = true;
    int maxLength = 0;          // text boxes: 0 = unlimited
    int interval = 0;           // timers, ms
    // Timers whose tick changes only what their own screen shows: they wait while the screen
    // is hidden and catch up, tick for tick, when it shows again.
    bool changesOnlyItsScreen = false;
    int value = 0;              // check boxes and option buttons
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // lines
    int borderWidth = 1;        // lines and shapes, pixels
    ShapeKind shape = ShapeKind::Rectangle;
    const char* tooltip = "";
    const char* picture = "";   // picture loaded with the design (program-folder relative)
};

class Control;
template <class T> using Shown = Painted<T, Control>;

// The font of a control, each part of it shown.
struct ControlFont {
    ControlFont(Control& owner, const Font& f);
    ControlFont& operator=(const Font& f);
    operator Font() const { return Font{name, size, bold, italic, underline}; }

    Shown<const char*> name;
    Shown<double> size;
    Shown<bool> bold, italic, underline;
};

// One control of a screen. Values set freely by the screens; those that show tell the screen
// when they change. The few properties whose change has other effects (timers, text, pictures,
// media) have setters.
class Control {
public:
    Control(Form& form, const Design& d);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return *form_; }
    const std::string name;
    const Kind kind;
    const int index;  // 0 when not in an array

    Shown<int> Left, Top, Width, Height;
    Shown<std::string> Caption;
    ControlFont font;
    Shown<Color> ForeColor, BackColor;
    Shown<bool> BackTransparent;
    Shown<bool> Visible, Enabled;
    int TabIndex;
    bool TabStop;
    Control* Container = nullptr;
    Shown<Align> Alignment;
    Shown<ButtonStyle> Style;
    Shown<bool> BorderStyle;
    Shown<bool> Stretch;
    Shown<bool> WordWrap;
    int MaxLength;
    Shown<int> Value;
    Shown<bool> Marked;  // check boxes: the framed look, independent of Value
    Shown<int> X1, Y1, X2, Y2;
    Shown<int> BorderWidth;
    Shown<Color> BorderColor;
    Shown<ShapeKind> Shape;
    std::string ToolTipText;

    // What the control shows changed: its screen, when on view, tells the display.
    void lookChanged();

    // Text of text and combo boxes; typing and code both go through it.
    const std::string& Text() const { return text_; }
    void setText(std::string text);

    // Pictures (images, picture boxes): loading fails when the file is missing or
    // unreadable and the control keeps what it showed.
    const Picture& picture() const { return picture_; }
    void LoadPicture(const std::string& programRelativePath);
    void setPicture(Picture p);

    // Timers: enabling a disabled timer starts a fresh interval. One whose tick changes only its
    // screen waits while the screen is hidden (Design::changesOnlyItsScreen).
    const bool changesOnlyItsScreen;
    int Interval() const { return interval_; }
    bool TimerEnabled() const { return Enabled; }
    void setInterval(int ms);
    void setEnabled(bool on);

    // Movie control.
    const std::string& Movie() const { return movie_; }
    bool Playing() const { return playing_; }
    void setMovie(const std::string& path);
    void setPlaying(bool on);

    // Media player: setting the URL plays the file.
    const std::string& URL() const { return url_; }
    void setURL(const std::string& path);

    // List and combo boxes.
    const std::vector<std::string>& items() const { return items_; }
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int i) const;
    void RemoveItem(int i);
    void AddItem(std::string item);

    // Focus: fails when the screen is not visible or the control is hidden or disabled.
    void SetFocus();
    bool canTakeFocus() const;   // by kind and state, screen visibility aside
    bool takesFocusByKind() const;
    bool shownOnScreen() const;  // visible, and every container visible

    // Events; arrays' handlers capture their index when they are bound.
    std::function<void()> Click, DblClick, GotFocus, LostFocus, Change, TimerTick;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int button, int shift, double x, double y)> MouseMove, MouseDown, MouseUp;

private:
    friend class Program;
    Form* form_;
    std::string text_;
    Picture picture_;
    int interval_;
    TickSchedule ticks_;  // of a timer that changes only its screen
    std::string movie_;
    bool playing_ = false;
    std::string url_;
    std::vector<std::string> items_;
};

// A control array indexed from 1, as the screens' designs number them.
class ControlArray {
public:
    ControlArray() = default;
    explicit ControlArray(std::vector<Control*> items) : items_(std::move(items)) {}
    Control& operator[](int i) const;
    Control& operator()(int i) const { return (*this)[i]; }
    int count() const { return static_cast<int>(items_.size()); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Control*> items_;
};

}  // namespace tk
