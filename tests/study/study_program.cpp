#include "study_program.h"

namespace studytest {
namespace {

const tk::Design kPracticeDesign[] = {
    {.name = "cau1", .kind = tk::Kind::CommandButton, .pos = {100, 100, 600, 400}},
};

}  // namespace

StandInPractice::StandInPractice(tk::Program& program, const std::string& screenName)
    : Form(program, screenName, {.caption = "practice"}, kPracticeDesign) {}

void StandInPractice::Form_Load() {
    // The review menu is read during the load, as the real practice screens do, so a test can
    // check which set was chosen and whether the menu was still on view.
    study::ontap& menu = app.form<study::ontap>();
    sode = menu.dethi.Text();
    reviewMenuOnViewAtLoad = menu.Visible();
}

StudyProgram::StudyProgram(bool withPracticeScreens) {
    // With false, the three practice names stay unregistered.
    if (!withPracticeScreens) return;
    for (const char* name : kPracticeScreens)
        app.registerScreen(name, [name](tk::Program& p) { return std::make_unique<StandInPractice>(p, name); });
}

study::ontap& StudyProgram::review(int screenWidth) {
    // Command2 of the started main menu opens the review menu, which is then fetched.
    app.click(start(screenWidth).Command2);
    return app.form<study::ontap>();
}

study::frhoc& StudyProgram::study(const std::string& startText) {
    study::ontap& menu = review();
    menu.socauhoi.setText(startText);
    // Enter while the box holds the start opens the study screen at that start.
    app.keyPress(tk::kKeyReturn);
    return app.form<study::frhoc>();
}

study::hoca1& StudyProgram::studyA1(const std::string& startText) {
    study::ontap& menu = review();
    menu.socauhoi.setText(startText);
    app.click(menu.Command1);
    return app.form<study::hoca1>();
}

study::dayluat& StudyProgram::quickStudy() {
    // Showing it inside dispatch runs the load as an event would, without a review menu opened
    // first.
    app.dispatch([&] { app.form<study::dayluat>().Show(); });
    return app.form<study::dayluat>();
}

void StudyProgram::questionPictures(std::initializer_list<int> questions) const {
    for (int q : questions) {
        // Each number gets both pictures: 12 gives image/12.jpg and image/image2/12.jpg.
        folder.picture("image/" + std::to_string(q) + ".jpg");
        folder.picture("image/image2/" + std::to_string(q) + ".jpg");
    }
}

void StudyProgram::arrowBitmaps() const {
    for (const char* name : {"lui1", "lui1b", "tien1", "tien1b"}) folder.picture(std::string("image/") + name + ".BMP");
}

}  // namespace studytest
