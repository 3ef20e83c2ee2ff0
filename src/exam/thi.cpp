#include "exam/thi.h"

#include "bank/answer_key.h"
#include "bank/exam_pools_b.h"
#include "exam/thi_design.h"

namespace exam {
namespace {

constexpr PassMark kPassMarks[] = {{"B", 26}, {"C", 28}};

}  // namespace

const ExamConfig kExamB{
    .slotCount = 30,
    .blueprint = &bank::exam_b::cautrucde(),
    .fixedSets = nullptr,
    .key = &bank::bangdapan,
    .minutes = 20,
    .passMarks = kPassMarks,
    .digitKeys = DigitKeys::OwnSlot,
    .finish = FinishRequest::Confirm,
    .confirmation = "thongbao1",
    .afterScoring = AfterScoring::ResultThenMarks,
    .resultDialog = "ketquathi",
    .retake = &kRoadBackB,
};

thi::thi(tk::Program& app, Layout layout)
    : ExamScreen(app, layout == Layout::compact ? kName : kWideName, thiDesign(layout).form,
                 thiDesign(layout).controls, kExamB, thiDesign(layout).pictures) {}

}  // namespace exam
