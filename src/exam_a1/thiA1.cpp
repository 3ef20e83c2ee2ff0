#include "exam_a1/thiA1.h"

#include "bank/answer_key.h"
#include "bank/exam_pools_a1.h"
#include "exam/ketquathi.h"
#include "exam_a1/thiA1_design.h"
#include "exam_a1/thongbao1A1.h"

namespace exam_a1 {
namespace {

constexpr exam::PassMark kPassMark[] = {{nullptr, 16}};

}  // namespace

const exam::ExamConfig kExamA1{
    .slotCount = bank::exam_a1::kSlots,
    .blueprint = &bank::exam_a1::cautrucde(),
    .fixedSets = nullptr,
    .key = &bank::bangdapan,
    .minutes = 15,
    .passMarks = kPassMark,
    .digitKeys = exam::DigitKeys::OwnSlot,
    .finish = exam::FinishRequest::Confirm,
    .confirmation = kThongbao1A1.name,
    .afterScoring = exam::AfterScoring::MarksThenResult,
    .resultDialog = exam::ketquathi::kA1Name,
    .retake = &exam::kRoadBackA1,
};

thiA1::thiA1(tk::Program& app, Layout layout)
    : ExamScreen(app, layout == Layout::compact ? kName : kWideName, thiA1Design(layout).form,
                 thiA1Design(layout).controls, kExamA1, thiA1Design(layout).pictures) {}

}  // namespace exam_a1
