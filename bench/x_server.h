#pragma once
#include <QProcess>
#include <string>

namespace bench {

// A virtual X server (Xvfb) on a display it picks free: one for the whole benchmark run,
// started when first asked for, or one for a program alone, whose work it then counts alone.
class XServer {
public:
    XServer();  // throws std::runtime_error when it cannot start
    ~XServer();
    static const XServer& shared();  // throws std::runtime_error when it cannot start
    static void stopShared();        // before the Qt application ends

    std::string display() const { return display_; }
    long long pid() const { return process_.processId(); }

private:
    QProcess process_;
    std::string display_;
};

}  // namespace bench
