/*
 * Decides whether a typed start names a question position, and what start text a study screen
 * opens with.
 */
#include "study/start_position.h"

#include "toolkit/errors.h"
#include "toolkit/values.h"

namespace study {

bool startNamesAPosition(std::string_view typed, int positions) {
    try {
        int position = tk::CInt(tk::Val(typed));
        return position >= 1 && position <= positions;
    } catch (const tk::Error&) {
        return false;
    }
}

std::string openedPosition(std::string_view typed, int positions) {
    return startNamesAPosition(typed, positions) ? tk::CStr(tk::Val(typed)) : "1";
}

}  // namespace study
