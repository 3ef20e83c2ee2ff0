#pragma once
#include "toolkit/services.h"

namespace tk {

// Real modal message boxes with the classic style flags: buttons in the low nibble
// (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel),
// icon 16 critical, 32 question, 48 exclamation, 64 information, default button 0x100 second,
// 0x200 third. Answers with the classic codes: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore,
// 6 Yes, 7 No. Esc and the title-bar close answer with the box's cancelling button, as Qt
// picks it. A box open when the program ends closes with it (Qt's event loops all end) and
// answers 2; the program does not look at that answer.
class QtMessageBoxes : public MessageBoxes {
public:
    int show(const std::string& text, int style, const std::string& title) override;
};

}  // namespace tk
