#pragma once
#include "toolkit/services.h"

namespace tk {

// Real modal message boxes with the classic style flags: buttons in the low nibble, in this
// order (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel,
// 6 Cancel/Try Again/Continue), icon 16 critical, 32 question, 48 exclamation, 64 information,
// default button 0x100 second, 0x200 third, 0x300 fourth (the first where there is no such one).
// Answers with the classic codes: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No,
// 10 Try Again, 11 Continue. Esc and the title-bar close answer Cancel, or OK when it stands
// alone; a box with neither stays open. A box open when the program ends closes with it (Qt's
// event loops all end) and answers 2; the program does not look at that answer.
class QtMessageBoxes : public MessageBoxes {
public:
    int show(const std::string& text, int style, const std::string& title) override;
};

}  // namespace tk
