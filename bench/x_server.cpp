#include "x_server.h"

#include <memory>
#include <stdexcept>

namespace bench {

XServer::XServer() {
    // Xvfb writes the display number it took on the descriptor named, here its output.
    process_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    if (!process_.waitForStarted() || !process_.waitForReadyRead(10'000))
        throw std::runtime_error("Xvfb did not start");
    display_ = ":" + process_.readLine().trimmed().toStdString();
}

XServer::~XServer() {
    process_.terminate();
    if (!process_.waitForFinished(5'000)) process_.kill();
    process_.waitForFinished();
}

namespace {
std::unique_ptr<XServer> server;
}

const XServer& XServer::shared() {
    if (!server) server.reset(new XServer());
    return *server;
}

void XServer::stopShared() { server.reset(); }

}  // namespace bench
