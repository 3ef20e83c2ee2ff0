#include "probe_report.h"

#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QEvent>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {
namespace {

class PaintWatcher : public QObject {
public:
    PaintWatcher(std::function<bool(QObject*)> watched, std::function<void()> reached)
        : QObject(QCoreApplication::instance()), watched_(std::move(watched)), reached_(std::move(reached)) {}

protected:
    // The paint is still to come when its event is filtered; a queued call runs once it is over.
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched_(target)) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(reached_), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<bool(QObject*)> watched_;
    std::function<void()> reached_;
};

}  // namespace

void afterFirstPaint(std::function<bool(QObject*)> watched, std::function<void()> reached) {
    QCoreApplication::instance()->installEventFilter(new PaintWatcher(std::move(watched), std::move(reached)));
}

void report(const char* name, long long value) {
    std::printf("%s %lld\n", name, value);
    std::fflush(stdout);
}

void report(const char* name, const std::string& text) {
    std::printf("%s %s\n", name, text.c_str());
    std::fflush(stdout);
}

long long monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long long peakResidentKb() { return peakResidentKb(getpid()); }

long long peakResidentKb(long long pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    return 0;
}

// From the scheduler's own nanosecond count of each thread.
long long processCpuNs(long long pid) {
    long long total = 0;
    const QString process = "/proc/" + QString::number(pid) + "/task/";
    for (const QString& task : QDir(process).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream stat((process + task + "/schedstat").toStdString());
        long long onCpu = 0;
        if (stat >> onCpu) total += onCpu;
    }
    return total;
}

// Other platforms than the X server's may answer for X too (offscreen does, for OpenGL).
xcb_connection_t* xConnection() {
    if (QGuiApplication::platformName() != u"xcb") return nullptr;
    auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

// An answer to a request comes after the server has handled every earlier one.
void roundTripToTheDisplay() {
    xcb_connection_t* c = xConnection();
    if (!c) return;
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace bench
