#include "edition405/study_start.h"

#include "toolkit/errors.h"
#include "toolkit/values.h"

namespace edition405 {

int studyStart(std::string_view typed, int positions) {
    try {
        int position = tk::CInt(tk::Val(typed));
        return position >= 1 && position <= positions ? position : 1;
    } catch (const tk::Error&) {
        return 1;  // beyond the whole numbers a position can hold
    }
}

}  // namespace edition405
