#pragma once
#include <stdexcept>
#include <string>

namespace tk {

// A statement that failed: a picture that cannot be loaded, focus that cannot be set,
// an index out of range, a conversion of a non-number. It ends the procedure it escapes
// from unless that procedure skips failures.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown by Program::end(); never caught by skip-on-error steps, so nothing after it runs.
struct EndProgram {};

}  // namespace tk
