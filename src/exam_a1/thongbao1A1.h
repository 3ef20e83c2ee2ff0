#pragma once
#include "exam/thongbao1.h"

namespace exam_a1 {

// The A1 exam's end confirmation: the official one in a tool window, whose "Không " makes
// question 1 current.
inline constexpr exam::thongbao1::Variant kThongbao1A1{
    "thongbao1A1", {"thiA1", "thiBA1", exam::kLoginWidth}, tk::Border::SizableToolWindow, 960, 3510, true};

}  // namespace exam_a1
