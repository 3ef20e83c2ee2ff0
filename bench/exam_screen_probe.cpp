// The program taken by a candidate from its main menu through the login to the exam screen,
// then left waiting with its timers running: reports the pictures the screen holds, the CPU
// used while it waits and the peak memory. The first argument is the wait in seconds.
#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <ctime>

#include "apps/VelomarOrvanne/edition450.h"
#include "apps/app_runner.h"
#include "probe_report.h"
#include "screen_windows.h"
#include "toolkit/program.h"

namespace {

constexpr int kDefaultWaitSeconds = 10;
constexpr int kPollMs = 50;

int waitSeconds() {
    bool ok = false;
    int seconds = QCoreApplication::arguments().value(1).toInt(&ok);
    return ok && seconds > 0 ? seconds : kDefaultWaitSeconds;
}

long long cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

tk::Form* shownExamScreen(tk::Program& app) {
    for (const char* name : {"thi", "thib"})
        if (tk::Form* f = app.existing(name); f && f->Visible()) return f;
    return nullptr;
}

void reportPictures(const tk::Form& exam) {
    long long count = 0, bytes = 0;
    for (const auto& c : exam.controls()) {
        if (c->name != "anh" || !c->picture()) continue;
        ++count;
        bytes += c->picture().image->sizeInBytes();
    }
    bench::report("pictures", count);
    bench::report("picture_bytes", bytes);
}

void waitAsTheCandidate() {
    long long cpuAtStart = cpuNs(), wallAtStart = bench::monotonicNs();
    QTimer::singleShot(waitSeconds() * 1000, Qt::PreciseTimer, [=] {
        bench::report("wait_cpu_ns", cpuNs() - cpuAtStart);
        bench::report("wait_wall_ns", bench::monotonicNs() - wallAtStart);
        bench::report("peak_rss_kb", bench::peakResidentKb());
        QCoreApplication::exit(0);
    });
}

// The screen loads its pictures in timed batches; the last batch switches the loader off.
void waitForThePictures(tk::Program& app) {
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, [poll, &app] {
        tk::Form* exam = shownExamScreen(app);
        if (!exam || exam->ctl("Timer3").Enabled) return;
        poll->deleteLater();
        reportPictures(*exam);
        waitAsTheCandidate();
    });
    poll->start(kPollMs);
}

void logInFromTheMenu(tk::Program& app) {
    app.click(app.form(edition450::kStartScreen).ctl("CMlambai"));
    app.type("1234");
    app.keyDown(tk::kKeyReturn);
    app.keyPress(tk::kKeyReturn);
}

void takeTheExamRoad() {
    auto menu = std::make_shared<tk::ScreenWindow*>(nullptr);
    auto isTheMenu = [menu](QObject* target) {
        *menu = bench::windowOfScreen(target, edition450::kStartScreen);
        return *menu != nullptr;
    };
    bench::afterFirstPaint(isTheMenu, [menu] {
        tk::Program& app = (*menu)->form()->app;
        logInFromTheMenu(app);
        waitForThePictures(app);
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(takeTheExamRoad)

int main(int argc, char** argv) {
    return apps::runWithQt(argc, argv, {edition450::registerScreens, edition450::kStartScreen});
}
