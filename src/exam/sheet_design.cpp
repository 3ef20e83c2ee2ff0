/*
 * Turns layout records into the design rows of an exam screen. addSheet lays out the visible
 * furniture and calls addSlots for the controls of each question; addSetNumber adds the set-number
 * labels of fixed-set sheets. addMechanics appends the hidden state labels, buttons, pool lists
 * and timers that SheetCore binds by name. Rows go into a DesignTable in the order they stack, and
 * every text built at run time is stored with keep so the rows' pointers stay valid.
 */
#include "exam/sheet_design.h"

#include "toolkit/values.h"

namespace exam {

using tk::Design;
using tk::Kind;

namespace {

constexpr tk::Color kDarkRed = 0x000000C0;
constexpr tk::Color kYellow = 0x0000FFFF;
constexpr tk::Color kOrange = 0x0080C0FF;
constexpr tk::Color kRed = 0x000000FF;

// The same made-up school as the menu names.
constexpr const char* kBanner =
    "TRƯỜNG DẠY LÁI XE MINH HỌA - Số 0 đường Mẫu, phường Mẫu, thành phố Mẫu"
    " - ĐT: 0000 000 000 - 0000 111 111";

// The option number labels are square, 225 on each side, and sit at the top of their answer box
// (top 0).
constexpr int kNumberSize = 225;
// These three arrays are indexed by option k from 0 to 3 and line up, so option 2 is label nb,
// captioned "2", over tick box c1b.
constexpr const char* kTickNames[] = {"c1a", "c1b", "c1c", "c1d"};
constexpr const char* kNumberNames[] = {"na", "nb", "nc", "nd"};
constexpr const char* kNumberCaptions[] = {"1", "2", "3", "4"};

// The first exception naming the slot wins over the common area. For example, in the compact
// layout slot 30's picture starts at top 405 instead of 360.
tk::Rect pictureOf(const SlotGrid& grid, int slot) {
    for (const SlotPicture& p : grid.pictureExceptions)
        if (p.slot == slot) return p.pos;
    return grid.picture;
}

// Gives a hidden label row, used per slot when indexed by slot number and as a single state holder
// in addMechanics.
Design hiddenLabel(const char* name, int index, const char* caption) {
    return {.name = name, .kind = Kind::Label, .index = index, .caption = caption, .visible = false};
}

Design hiddenButton(const char* name, const char* caption) {
    return {.name = name, .kind = Kind::CommandButton, .caption = caption, .visible = false};
}

// Puts a row inside the question panel Picture2(1), which addSheet adds before any row that uses
// this.
Design inPanel(Design d) {
    d.container = "Picture2";
    d.containerIndex = 1;
    return d;
}

}  // namespace

// A deque never moves its existing elements on emplace_back, so each c_str pointer handed out
// stays valid as later texts are kept.
const char* DesignTable::keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }

// The slot count is the length of builtinNumbers.
void addSlots(DesignTable& table, const SlotGrid& grid, std::span<const int> builtinNumbers) {
    const int slotCount = static_cast<int>(builtinNumbers.size());
    for (int n = 1; n <= slotCount; ++n) {
        // Only two columns have positions in the grid's arrays, so the slot count must stay within
        // twice rowsPerColumn. With 15 rows, slot 17 lands in column 1 at row 1, so its top is
        // firstTop + rowStep. The 30 slots of thi fill exactly 15 + 15.
        const int column = (n - 1) / grid.rowsPerColumn;
        const int top = grid.firstTop + grid.rowStep * ((n - 1) % grid.rowsPerColumn);
        // The answer box comes first so that its button lies in front of it.
        table.add({.name = "fr1", .kind = Kind::Frame, .index = n,
                   .pos = {grid.boxLeft[column], top, grid.boxWidth, grid.boxHeight},
                   .container = "Picture2", .containerIndex = 1});
        // Caption and name are kept in the table because a row stores only pointers.
        const char* caption = table.keep(tk::CStr(n));
        // From button panelTab on, the tab index shifts by one to leave that place for the panel.
        // With panelTab 16, buttons 1 to 15 take 1 to 15 and button 16 takes 17.
        table.add({.name = table.keep("cau" + tk::CStr(n)), .kind = Kind::CommandButton,
                   .pos = {grid.buttonLeft[column], top, grid.buttonWidth, grid.buttonHeight},
                   .caption = caption, .font = {.size = grid.buttonFont, .bold = true},
                   .fore = tk::kSysButtonText, .back = grid.buttonBack,
                   .tabIndex = grid.panelTab > 0 && n >= grid.panelTab ? n + 1 : n,
                   .container = "Picture2", .containerIndex = 1, .style = tk::ButtonStyle::Graphical});
        // Each option adds a number label and a tick box inside this slot's answer box fr1(n). The
        // labels sit on row 0 and the ticks sit at tickTop below them.
        for (int k = 0; k < 4; ++k) {
            table.add({.name = kNumberNames[k], .kind = Kind::Label, .index = n,
                       .pos = {grid.numberLeft[k], 0, kNumberSize, kNumberSize},
                       .caption = kNumberCaptions[k],
                       .font = {.name = "MS Sans Serif", .size = grid.numberFont, .bold = true},
                       .fore = tk::kSysInfoText, .backTransparent = true, .container = "fr1",
                       .containerIndex = n});
            table.add({.name = kTickNames[k], .kind = Kind::CheckBox, .index = n,
                       .pos = {grid.tickLeft[k], grid.tickTop, grid.tickWidth, grid.tickHeight},
                       .container = "fr1", .containerIndex = n});
        }
        // The picture lies on the form, outside the panel, and starts hidden; the navigation code
        // shows only the current slot's picture.
        table.add({.name = "anh", .kind = Kind::Image, .index = n, .pos = pictureOf(grid, n),
                   .visible = false, .border = true, .stretch = true});
        // hinh starts as the slot's built-in number, which loading replaces only when a draw or a
        // set supplies one. DA1, sodapa and traloi start empty, and scoring never counts an empty
        // traloi as right.
        table.add(hiddenLabel("hinh", n, table.keep(tk::CStr(builtinNumbers[static_cast<size_t>(n - 1)]))));
        table.add(hiddenLabel("DA1", n, ""));
        table.add(hiddenLabel("sodapa", n, ""));
        table.add(hiddenLabel("traloi", n, ""));
    }
}

void addSheet(DesignTable& table, const SheetLayout& l, const ExamConfig& config,
              std::span<const int> builtinNumbers) {
    // The Esc hint is added only when the layout names one, and it is the only Label4 row with an
    // index.
    if (l.escHint)
        table.add({.name = "Label4", .kind = Kind::Label, .index = 1, .pos = l.escHintPos, .caption = l.escHint,
                   .font = {.size = l.escHintFont, .bold = l.escHintBold}, .fore = kDarkRed});
    // sobd's design caption is shown until Form_Load copies the candidate number from the login
    // screen.
    table.add({
        {.name = "Label4", .kind = Kind::Label, .pos = l.classCaption, .caption = "HẠNG XE:",
         .font = {.size = 12, .bold = true}, .fore = l.classCaptionColour},
        {.name = "hangxethi", .kind = Kind::Label, .pos = l.classLetter, .caption = l.classText,
         .font = {.name = "Arial", .size = 14.25, .bold = true}, .fore = kRed, .back = tk::kSysWindow},
        {.name = "sobd", .kind = Kind::Label, .pos = l.candidate, .caption = "sobaodanh",
         .visible = l.candidateShown},
    });
    // Both hint labels span the panel's width less 135; for the compact panel, 4170 wide, that is
    // 4035.
    if (l.keyHint) {
        const tk::Font hint{.size = l.hintFont};
        table.add({
            {.name = "Picture1", .kind = Kind::PictureBox, .pos = l.hintPanel, .back = l.hintPanelBack},
            {.name = "Label6", .kind = Kind::Label, .pos = {90, 45, l.hintPanel.width - 135, 330},
             .caption = "Chú ý: Dùng mũi tên lên xuống để chọn câu ", .font = hint, .fore = kDarkRed,
             .backTransparent = true, .container = "Picture1"},
            {.name = "Label7", .kind = Kind::Label, .pos = {90, 405, l.hintPanel.width - 135, 330},
             .caption = l.keyHint, .font = hint, .fore = kDarkRed, .backTransparent = true,
             .container = "Picture1"},
        });
    }
    // The key legend and its sample tick box start hidden. The panel Picture2(1) gets the grid's
    // panelTab as its tab index, or -1 when the grid sets none.
    table.add({
        {.name = "Label12", .kind = Kind::Label, .pos = l.banner, .caption = kBanner,
         .font = {.size = l.bannerFont, .bold = true}, .fore = l.bannerColour,
         .back = tk::kSysInactiveTitle, .align = tk::Align::Center},
        {.name = "nhancaudung", .kind = Kind::Label, .pos = l.legendRight,
         .caption = "- Đáp án đúng được đóng khung trong hộp chọn :", .font = {.size = 9.75, .bold = true},
         .fore = 0x00000040, .visible = false},
        {.name = "hopchon", .kind = Kind::CheckBox, .pos = l.sampleBox, .visible = false},
        {.name = "nhancausai", .kind = Kind::Label, .pos = l.legendWrong, .caption = "- Câu sai tô màu vàng ",
         .font = {.size = 9.75, .bold = true}, .fore = 0x00000040, .visible = false},
        {.name = "Picture2", .kind = Kind::PictureBox, .index = 1, .pos = l.panel, .back = l.panelBack,
         .tabIndex = l.grid.panelTab > 0 ? l.grid.panelTab : -1},
    });
    const tk::Font caption{.size = l.countdownFont, .bold = true};
    const tk::Font digits{.size = l.digitFont, .bold = true};
    // The colon comes before the minutes, which may reach over its left edge.
    table.add(inPanel({.name = "Label2", .kind = Kind::Label, .pos = l.countdownCaption,
                       .caption = "Thời gian còn lại", .font = caption, .fore = kOrange, .back = tk::kBlack,
                       .align = l.countdownCaptionAlign}));
    table.add(inPanel({.name = "Label1", .kind = Kind::Label, .pos = l.colon, .caption = ":", .font = digits,
                       .fore = kYellow, .back = tk::kBlack, .align = tk::Align::Center}));
    // The minutes label starts at the configured exam length, "20" for kExamB, next to seconds of
    // "00".
    table.add(inPanel({.name = "text2", .kind = Kind::Label, .pos = l.minutes,
                       .caption = table.keep(tk::CStr(config.sheet.minutes)), .font = digits, .fore = kYellow,
                       .back = tk::kBlack, .align = tk::Align::Right}));
    table.add(inPanel({.name = "text1", .kind = Kind::Label, .pos = l.seconds, .caption = "00", .font = digits,
                       .fore = kYellow, .back = tk::kBlack}));
    // The slots are added after the countdown row and before the finish and retake controls, so
    // they stack between them.
    addSlots(table, l.grid, builtinNumbers);
    table.add(inPanel({.name = "thoat", .kind = Kind::Label, .pos = l.finish, .caption = "KẾT THÚC",
                       .font = {.size = l.finishFont, .bold = true}, .fore = kRed, .back = l.finishBack,
                       .align = tk::Align::Center}));
    // The retake button shares the finish label's place and starts hidden.
    table.add(inPanel({.name = "thilai", .kind = Kind::CommandButton, .pos = l.retake, .caption = "THI LẠI",
                       .font = {.size = l.finishFont, .bold = true}, .back = 0x00FFC0C0, .visible = false,
                       .style = tk::ButtonStyle::Graphical}));
}

// Form_Load replaces sode's design caption with the chosen set number, and loadFixedSet then reads
// its number back from sode.
void addSetNumber(DesignTable& table, const SetNumberLayout& l) {
    table.add({
        {.name = "Label13", .kind = Kind::Label, .pos = l.caption, .caption = "Đề số : ", .font = l.captionFont,
         .fore = l.captionColour, .backTransparent = true},
        {.name = "sode", .kind = Kind::Label, .pos = l.number, .caption = l.designNumber,
         .font = {.size = l.numberFont, .bold = true}, .fore = l.numberColour, .back = l.numberBack},
    });
}

// These names must match what SheetCore binds: dem, thoigian, the configured figure labels,
// tinhdiem, napdeoto, Timer1 and Timer3. soindex starts at "1", so question 1 is current before
// any focus moves.
void addMechanics(DesignTable& table, const ExamConfig& config) {
    table.add(hiddenLabel("soindex", 0, "1"));
    table.add(hiddenLabel("dem", 0, "0"));
    table.add(hiddenLabel("thoigian", 0, "Label1"));
    table.add(hiddenLabel(config.result.figures.count, 0, ""));
    table.add(hiddenLabel(config.result.figures.verdict, 0, ""));
    table.add(hiddenButton("napdeoto", "napde"));
    table.add(hiddenButton("tinhdiem", "Tính điểm "));
    // One hidden list box per pool, named after it; the constructor fills it and drawFromPools
    // draws from it.
    if (config.sheet.drawnBy)
        for (const bank::ExamPool& pool : config.sheet.drawnBy->pools)
            table.add({.name = table.keep(std::string(pool.name)), .kind = Kind::ListBox, .visible = false});
    // Timer3 ticks twice as often as Timer1.
    table.add({.name = "Timer1", .kind = Kind::Timer, .interval = 1000});
    table.add({.name = "Timer3", .kind = Kind::Timer, .interval = 500});
}

}  // namespace exam
