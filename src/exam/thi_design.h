#pragma once
#include <span>

#include "exam/exam_config.h"
#include "exam/thi.h"
#include "toolkit/form.h"

namespace exam {

struct ThiDesign {
    tk::FormDesign form;
    std::span<const tk::Design> controls;
    const PictureSchedule& pictures;
};

const ThiDesign& thiDesign(thi::Layout layout);

}  // namespace exam
