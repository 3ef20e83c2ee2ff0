#include "probe_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <ctime>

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

long long monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long long peakResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6));
    return 0;
}

namespace {

// Time on a CPU of every thread of a process, from the scheduler's own nanosecond count.
long long processCpuNs(const QString& pid) {
    long long total = 0;
    for (const QString& task : QDir("/proc/" + pid + "/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream stat(("/proc/" + pid + "/task/" + task + "/schedstat").toStdString());
        long long onCpu = 0;
        if (stat >> onCpu) total += onCpu;
    }
    return total;
}

}  // namespace

CpuTimes cpuTimes() {
    timespec own{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own);
    const QString xServer = qEnvironmentVariable(kXServerPidVariable);
    return CpuTimes{monotonicNs(), own.tv_sec * 1'000'000'000LL + own.tv_nsec,
                    xServer.isEmpty() ? 0 : processCpuNs(xServer)};
}

}  // namespace bench
