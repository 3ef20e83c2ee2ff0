#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "toolkit/control.h"

namespace tk {

class Program;

enum class Border { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };
// SystemDefault: where the window system puts a new window that asks for no place.
enum class StartPosition { Manual, CenterOwner, CenterScreen, SystemDefault };

// Design values of a screen.
struct FormDesign {
    const char* caption = "";
    int width = 4800, height = 3600;  // client area, twips
    Color back = kSysButtonFace;
    Border border = Border::Sizable;
    bool maximized = false;
    StartPosition start = StartPosition::CenterScreen;
    bool controlBox = true;
    bool keyPreview = false;
    bool enabled = true;
    int left = 0, top = 0;
    const char* picture = "";
    bool showInTaskbar = true;
};

class Form {
public:
    Form(Program& app, std::string name, const FormDesign& design, std::span<const Design> controls);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Program& app;
    const std::string name;
    const FormDesign design;

    // The window's title, client size and back are shown; so is whether it takes input.
    Painted<std::string, Form> Caption;
    Painted<int, Form> Width, Height;
    Painted<Color, Form> BackColor;
    bool KeyPreview;
    Painted<bool, Form> Enabled;
    int Left, Top;

    const Picture& picture() const { return picture_; }
    void setPicture(Picture p);

    // What the screen or one of its controls shows changed; the display hears of it only
    // while the screen is on view, and repaints a screen whole when it shows again.
    void lookChanged();
    void controlChanged(Control& c);

    bool Visible() const { return visible_; }
    bool alive() const { return alive_; }
    Form* owner() const { return owner_; }
    Control* ActiveControl() const { return activeControl_; }

    void Show(Form* owner = nullptr);
    void Hide();
    void Close();

    Control& ctl(const std::string& name, int index = 0) const;
    ControlArray arr(const std::string& name) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    std::vector<Control*> children(const Control* container) const;  // nullptr: the form itself

    // Controls that can take the focus now, in focus order.
    std::vector<Control*> focusOrder() const;
    // The control under a point of the client area (twips); nullptr: the background.
    Control* hitTest(int x, int y) const;
    // Position of a control in the form's client area, containers included (twips).
    Rect screenRect(const Control& c) const;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_KeyPress(int& /*keyAscii*/) {}
    virtual void Form_KeyDown(int& /*keyCode*/, int /*shift*/) {}
    virtual void Form_MouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void Form_Click() {}
    // What the title-bar close does: it closes the screen, unless the screen has a road of its own.
    virtual void titleBarClose();

private:
    friend class Program;
    bool visible_ = false;
    bool alive_ = true;
    bool everShown_ = false;
    Form* owner_ = nullptr;
    Control* activeControl_ = nullptr;
    Picture picture_;
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace tk
