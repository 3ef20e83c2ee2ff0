/*
 * Helpers that drive an exam sheet in the tests. tickCode and answerRight set tick values
 * directly, with no events. answerAll walks the sheet through typed and clicked input, and
 * slotsWithPictures reports which slots have a loaded picture. ScreenJournal records each shown
 * form and passes it on to an optional hook, and PictureFolder creates a temporary image folder
 * that is removed when the object is destroyed.
 */
#include "sheet_driver.h"

#include <QImage>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>

namespace examtest {

void tickCode(exam::ExamScreen& sheet, int slot, const std::string& code) {
    // Option k is set when digit k appears in code, so 24 sets options 2 and 4 and an empty code
    // clears all four.
    for (int option = 1; option <= 4; ++option)
        sheet.tick(option, slot).Value = code.find(static_cast<char>('0' + option)) != std::string::npos ? 1 : 0;
}

void answerRight(exam::ExamScreen& sheet, int right) {
    for (int slot = 1; slot <= sheet.slotCount; ++slot)
        tickCode(sheet, slot, slot <= right ? sheet.DA1[slot].Caption.get() : "");
}

// Key 1 gets 2 and any other key gets 1, so the result never equals the key.
std::string wrongFor(const std::string& key) { return key == "1" ? "2" : "1"; }

void answerAll(tk::Program& app, exam::ExamScreen& sheet, const std::set<int>& wrong) {
    for (int slot = 1; slot <= sheet.slotCount; ++slot) {
        // Expects focus on each slot in turn, relying on Down to move from one question to the
        // next.
        EXPECT_EQ(sheet.ActiveControl(), &sheet.cau[slot]);
        std::string code = sheet.DA1[slot].Caption;
        if (wrong.count(slot)) code = wrongFor(code);
        // Odd slots are answered by typing the code and even slots by clicking each tick box, so
        // both input paths are exercised.
        if (slot % 2 == 1) {
            app.type(code);
        } else {
            for (char digit : code) app.click(sheet.tick(digit - '0', slot));
        }
        app.keyDown(tk::kKeyDown);
    }
}

std::set<int> slotsWithPictures(const exam::ExamScreen& sheet) {
    std::set<int> out;
    for (int slot = 1; slot <= sheet.slotCount; ++slot)
        if (sheet.anh[slot].picture()) out.insert(slot);
    return out;
}

void ScreenJournal::formShown(tk::Form& f) {
    events.push_back("shown " + f.name);
    if (onShown) onShown(f);
}

PictureFolder::PictureFolder(const std::vector<int>& questions) {
    // The process id plus a per-process counter gives each folder its own name, even when several
    // folders or test processes exist at once.
    static std::atomic<int> serial{0};
    root_ = std::filesystem::temp_directory_path() /
            ("exam_tests_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(root_ / "image");
    // Every listed question gets the same 2x2 white picture, saved as image/<q>.jpg. A failed save
    // throws instead of leaving a gap.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int q : questions) {
        auto file = root_ / "image" / (std::to_string(q) + ".jpg");
        if (!picture.save(QString::fromStdString(file.string()), "JPG"))
            throw std::runtime_error("cannot write " + file.string());
    }
}

// Removes the whole folder together with its pictures.
PictureFolder::~PictureFolder() { std::filesystem::remove_all(root_); }

}  // namespace examtest
