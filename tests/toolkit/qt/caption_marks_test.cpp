#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>
#include <string_view>

#include "qt_program.h"
#include "toolkit/qt/control_painter.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/twips.h"

namespace {

using tk::Design;
using tk::Kind;

// The review menu's frame font, whose stacked marks rise above the line of Liberation Serif;
// and the large sans of the login's number fields.
constexpr tk::Font kSerif{.size = 12, .bold = true};
constexpr tk::Font kSans{.name = "Arial", .size = 20.25, .bold = true};

// Places are whole pixels (comments give them). The places are as roomy as the designs' but
// `tight`, exactly one line of text high, whose marks can only go beyond it.
const Design kMarksDesign[] = {
    {.name = "frame", .kind = Kind::Frame, .pos = {150, 150, 3000, 900}, .font = kSerif},                  // 10,10 200x60
    {.name = "label", .kind = Kind::Label, .pos = {150, 1200, 3000, 450}, .font = kSerif},                 // 10,80 200x30
    {.name = "tight", .kind = Kind::Label, .pos = {150, 1950, 3000, 255}, .font = kSerif},                 // 10,130 200x17
    {.name = "greyed", .kind = Kind::Label, .pos = {150, 4350, 3000, 450}, .font = kSerif,
     .enabled = false},                                                                                    // 10,290 200x30
    {.name = "combo", .kind = Kind::ComboBox, .pos = {150, 2550, 3000, 495}, .font = kSerif,
     .back = tk::kWhite},                                                                                  // 10,170 200x33
    {.name = "sansFrame", .kind = Kind::Frame, .pos = {150, 3300, 3000, 900}, .font = kSans},              // 10,220 200x60
    {.name = "button", .kind = Kind::CommandButton, .pos = {3450, 150, 2250, 600}, .font = kSerif},        // 230,10 150x40
    {.name = "option", .kind = Kind::OptionButton, .pos = {3450, 900, 2250, 420}, .font = kSerif},         // 230,60 150x28
    {.name = "tick", .kind = Kind::CheckBox, .pos = {3450, 1500, 2250, 420}, .font = kSerif},              // 230,100 150x28
    {.name = "field", .kind = Kind::TextBox, .pos = {3450, 2100, 2250, 570}, .font = kSerif,
     .back = tk::kWhite},                                                                                  // 230,140 150x38
    {.name = "sansField", .kind = Kind::TextBox, .pos = {3450, 2850, 2250, 615}, .font = kSans,
     .back = tk::kWhite},                                                                                  // 230,190 150x41
};

struct Marks : tk::Form {
    static constexpr const char* kName = "Marks";
    explicit Marks(tk::Program& p) : Form(p, kName, {.width = 6000, .height = 5100}, kMarksDesign) {}
};

bool showsText(const tk::Control& c) { return c.kind == Kind::TextBox || c.kind == Kind::ComboBox; }

void setCaption(tk::Control& c, const std::string& s) {
    if (showsText(c)) c.setText(s);
    else c.Caption = s;
}

// Where two pictures differ: rows and count of the pixels.
struct Ink {
    QRect bounds;
    int count = 0;
};

Ink difference(const QImage& a, const QImage& b) {
    Ink ink;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ink.bounds |= QRect(x, y, 1, 1);
                ++ink.count;
            }
    return ink;
}

// The word drawn on its own with nothing to clip it.
QImage alone(const tk::Font& font, const QString& s) {
    QImage image(400, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(tk::qtFont(font));
    p.setPen(Qt::black);
    p.drawText(QPoint(20, 80), s);
    return image;
}

// A word with marks above or below its capitals, and the same letters without them.
struct Word {
    const char* marked;
    const char* plain;
};
const Word kWords[] = {{"ĐỀ", "ĐE"}, {"HỎI", "HOI"}, {"ẪN", "AN"}, {"ẶC", "AC"}};

struct CaptionMarksTest : ::testing::Test {
    void SetUp() override {
        t.program.registerScreen<Marks>();
        t.program.dispatch([&] { t.program.form<Marks>().Show(); });
        marks = &t.program.form<Marks>();
    }
    QImage shotWith(tk::Control& c, const std::string& s) {
        setCaption(c, s);
        return t.grab(*marks);
    }

    qttest::QtProgram t;
    Marks* marks = nullptr;
};

// The marks painted in a control are those of the word drawn on its own: as many rows above
// and below the letters, about as much ink, and where the control says it paints.
TEST_F(CaptionMarksTest, EveryMarkOfACaptionIsPainted) {
    for (const Design& d : kMarksDesign) {
        tk::Control& c = marks->ctl(d.name);
        for (const Word& w : kWords) {
            SCOPED_TRACE(std::string(d.name) + " " + w.marked);
            QImage empty = shotWith(c, "");
            QImage plain = shotWith(c, w.plain);
            QImage marked = shotWith(c, w.marked);
            setCaption(c, "");
            Ink letters = difference(plain, empty), marksInk = difference(marked, plain);
            QImage alonePlain = alone(d.font, QString::fromUtf8(w.plain));
            Ink aloneLetters = difference(alonePlain, alone(d.font, QString()));
            Ink aloneMarks = difference(alone(d.font, QString::fromUtf8(w.marked)), alonePlain);
            ASSERT_GT(aloneMarks.count, 0);
            EXPECT_EQ(letters.bounds.top() - marksInk.bounds.top(), aloneLetters.bounds.top() - aloneMarks.bounds.top())
                << "rows of marks above the letters";
            EXPECT_EQ(marksInk.bounds.bottom() - letters.bounds.bottom(),
                      aloneMarks.bounds.bottom() - aloneLetters.bounds.bottom())
                << "rows of marks below the letters";
            EXPECT_GE(marksInk.count, aloneMarks.count * 9 / 10) << "ink of the marks";
            QRect place = tk::paintedArea(c);
            EXPECT_TRUE(place.contains(marksInk.bounds)) << "painted outside its painted area";
            if (std::string_view(d.name) != "tight") {
                EXPECT_TRUE(tk::toPixels(tk::Rect{c.Left, c.Top, c.Width, c.Height}).contains(marksInk.bounds))
                    << "a place with room for the marks keeps them inside";
            }
        }
    }
}

struct CaptionMarksAtRatio : qttest::AtPixelRatio, CaptionMarksTest {};

INSTANTIATE_TEST_SUITE_P(Ratios, CaptionMarksAtRatio, qttest::kPixelRatios, qttest::ratioName);

// The window repaints where a control paints when its caption changes; marks painted beyond
// the control's place must not stay behind, whatever device pixels they fall in.
TEST_P(CaptionMarksAtRatio, ACaptionChangeLeavesNoMarkBehind) {
    QWidget& window = t.window(*marks);
    for (const Design& d : kMarksDesign) {
        SCOPED_TRACE(d.name);
        tk::Control& c = marks->ctl(d.name);
        for (const char* caption : {"ẪN ĐỀ", "AN DE", ""}) {
            t.program.dispatch([&] { setCaption(c, caption); });
            qttest::settle();
            EXPECT_TRUE(qttest::showsWhatAFullPaintDraws(window)) << "after \"" << caption << '"';
        }
    }
}

}  // namespace
