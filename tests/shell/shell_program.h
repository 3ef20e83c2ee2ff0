#pragma once
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "shell/chonde.h"
#include "shell/nhapbaodanh.h"
#include "shell/register_screens.h"
#include "study/register_screens.h"
#include "toolkit/test_program.h"

namespace shelltest {

// A folder of its own for each program under test, removed afterwards.
struct TempFolder {
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shell_test_XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // A tiny picture at a program-relative path such as "image/hinhmau.jpg"; the reader
    // recognises the picture by its content, whatever the name says.
    void picture(const std::string& relative) const {
        std::filesystem::create_directories((path / relative).parent_path());
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(QString::fromStdString((path / relative).string()), "BMP");
    }

    std::filesystem::path path;
};

// Stands in for an exam screen: like the real ones, it reads the login's candidate number
// and class while it is created.
class StandInExam : public tk::Form {
public:
    StandInExam(tk::Program& app, const std::string& name) : Form(app, name, {.caption = "exam"}, {}) {}
    void Form_Load() override {
        shell::nhapbaodanh& login = app.form<shell::nhapbaodanh>();
        sobd = login.sobaodanh.Text();
        hangxethi = login.hangxe.Caption;
    }
    std::string sobd, hangxethi;
};

inline const char* const kExamScreens[] = {"thi", "thib", "thiA1", "thiBA1"};

// The whole 450-question program as far as it exists, on a virtual clock.
struct ShellProgram {
    explicit ShellProgram(bool withExamScreens = true) {
        shell::registerScreens(app);
        study::registerScreens(app);
        if (!withExamScreens) return;
        for (const char* name : kExamScreens)
            app.registerScreen(name, [name](tk::Program& p) { return std::make_unique<StandInExam>(p, name); });
    }

    // The program starts on its menu.
    shell::chonde& start(int screenWidth = 1024) {
        t.machine.width = screenWidth;
        shell::chonde* menu = nullptr;
        app.dispatch([&] {
            menu = &app.form<shell::chonde>();
            menu->Show();
        });
        return *menu;
    }

    shell::chonde* menu() { return app.existing<shell::chonde>(); }
    StandInExam* exam(const std::string& name) { return dynamic_cast<StandInExam*>(app.existing(name)); }
    std::string folderPath(const std::string& classic) const { return t.folder + classic; }

    TempFolder folder;
    tk::TestProgram t{folder.path.string()};
    tk::Program& app = t.program;
};

}  // namespace shelltest
