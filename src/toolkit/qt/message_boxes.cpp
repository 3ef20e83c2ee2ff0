#include "toolkit/qt/message_boxes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <utility>
#include <vector>

namespace tk {

namespace {

enum Answer { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7, kTryAgain = 10, kContinue = 11 };

std::vector<Answer> buttonsOf(int style) {
    switch (style & 0x0F) {
        case 1: return {kOk, kCancel};
        case 2: return {kAbort, kRetry, kIgnore};
        case 3: return {kYes, kNo, kCancel};
        case 4: return {kYes, kNo};
        case 5: return {kRetry, kCancel};
        case 6: return {kCancel, kTryAgain, kContinue};
        default: return {kOk};
    }
}

// Qt's own wording where it has the button, so the box reads like every other Qt dialog.
QString captionOf(Answer answer) {
    auto standard = [](QDialogButtonBox::StandardButton which) { return QDialogButtonBox(which).button(which)->text(); };
    switch (answer) {
        case kOk: return standard(QDialogButtonBox::Ok);
        case kCancel: return standard(QDialogButtonBox::Cancel);
        case kAbort: return standard(QDialogButtonBox::Abort);
        case kRetry: return standard(QDialogButtonBox::Retry);
        case kIgnore: return standard(QDialogButtonBox::Ignore);
        case kYes: return standard(QDialogButtonBox::Yes);
        case kNo: return standard(QDialogButtonBox::No);
        case kTryAgain: return QStringLiteral("&Try Again");
        case kContinue: return QStringLiteral("&Continue");
    }
    return {};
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
// Every button has the same role: Qt orders a button box by role, and the classic order
// (Abort before Retry, Cancel before Try Again) is not one of its layouts.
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
    std::vector<std::pair<QPushButton*, Answer>> buttons;
    for (Answer answer : buttonsOf(style)) {
        QPushButton* button = box.addButton(captionOf(answer), QMessageBox::ActionRole);
        buttons.emplace_back(button, answer);
        if (answer == kCancel) box.setEscapeButton(button);
    }
    // Without Cancel only a lone OK answers Esc and the title-bar close; otherwise they do nothing.
    if (buttons.size() == 1) box.setEscapeButton(buttons.front().first);
    size_t defaultIndex = static_cast<size_t>((style & 0x300) >> 8);
    box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0].first);
    box.exec();
    for (const auto& [button, answer] : buttons)
        if (button == box.clickedButton()) return answer;
    return kCancel;
}

}  // namespace tk
