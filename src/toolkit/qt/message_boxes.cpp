#include "toolkit/qt/message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>
#include <utility>
#include <vector>

namespace tk {

namespace {

constexpr int kCancel = 2;

using Choice = std::pair<QMessageBox::StandardButton, int>;

std::vector<Choice> buttonsOf(int style) {
    using B = QMessageBox;
    switch (style & 0x0F) {
        case 1: return {{B::Ok, 1}, {B::Cancel, 2}};
        case 2: return {{B::Abort, 3}, {B::Retry, 4}, {B::Ignore, 5}};
        case 3: return {{B::Yes, 6}, {B::No, 7}, {B::Cancel, 2}};
        case 4: return {{B::Yes, 6}, {B::No, 7}};
        case 5: return {{B::Retry, 4}, {B::Cancel, 2}};
        default: return {{B::Ok, 1}};
    }
}

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
        case 16: return QMessageBox::Critical;
        case 32: return QMessageBox::Question;
        case 48: return QMessageBox::Warning;
        case 64: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

}  // namespace

// The box stays in front of the active screen without being its child: a timer may close that
// screen while the box is open, and a child would be destroyed with it.
int QtMessageBoxes::show(const std::string& text, int style, const std::string& title) {
    QMessageBox box;
    if (QWidget* active = QApplication::activeWindow()) {
        box.winId();
        box.windowHandle()->setTransientParent(active->windowHandle());
    }
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setIcon(iconOf(style));
    std::vector<Choice> choices = buttonsOf(style);
    for (const Choice& c : choices) box.addButton(c.first);
    size_t defaultIndex = static_cast<size_t>((style & 0x300) >> 8);
    if (defaultIndex < choices.size()) box.setDefaultButton(choices[defaultIndex].first);
    box.exec();
    QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
    for (const Choice& c : choices)
        if (c.first == pressed) return c.second;
    return kCancel;
}

}  // namespace tk
