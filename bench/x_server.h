#pragma once
#include <QProcess>
#include <string>

namespace bench {

// One virtual X server (Xvfb) for the whole benchmark run, on a display it picks free,
// started when first asked for.
class XServer {
public:
    static const XServer& shared();  // throws std::runtime_error when it cannot start
    static void stopShared();        // before the Qt application ends
    ~XServer();

    std::string display() const { return display_; }
    long long pid() const { return process_.processId(); }

private:
    XServer();
    QProcess process_;
    std::string display_;
};

}  // namespace bench
