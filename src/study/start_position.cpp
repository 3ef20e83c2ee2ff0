#include "study/start_position.h"

#include "toolkit/errors.h"
#include "toolkit/values.h"

namespace study {

bool startNamesAPosition(std::string_view text, int positions) {
    try {
        int position = tk::CInt(text);
        return position >= 1 && position <= positions;
    } catch (const tk::Error&) {
        return false;
    }
}

}  // namespace study
