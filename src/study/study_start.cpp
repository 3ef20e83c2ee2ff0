/*
 * Converts a typed start with tk::CInt and accepts it only within 1 to positions; a conversion
 * error means no position.
 */
#include "study/study_start.h"

#include "toolkit/errors.h"
#include "toolkit/values.h"

namespace study {

bool namesPosition(std::string_view typed, int positions) {
    try {
        int position = tk::CInt(typed);
        return position >= 1 && position <= positions;
    } catch (const tk::Error&) {
        return false;
    }
}

}  // namespace study
