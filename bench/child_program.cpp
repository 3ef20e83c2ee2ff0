/*
 * Starts child programs, with sound switched off, on Qt's offscreen platform or on an X server,
 * and reads the "name value" lines they print into a ChildRun. runChild runs a program to its end
 * on the shared X server or offscreen, checks that it exited normally with code 0, then parses its
 * standard output. ChildRun's lookups throw when a name was never reported. RunningChild gives its
 * program an X server of its own and returns once the program says it is ready. After that, the
 * caller can stop and resume it and read its CPU time and its server's by process id.
 */
#include "child_program.h"

#include <signal.h>

#include <QStringList>
#include <stdexcept>

#include "probe_report.h"
#include "x_server.h"

namespace bench {
namespace {

QStringList qtArguments(const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    return args;
}

// Sound is a device's work, not the interface's: the figures are the same on every machine.
QProcessEnvironment environmentFor(const XServer* x) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SDL_AUDIODRIVER", "none");
    if (!x) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", QString::fromStdString(x->display()));
    }
    return environment;
}

// A line is cut at its first space; a line with no space, or starting with one, is skipped. Every
// value is kept as text, and only whole numbers update values (the last one wins) and are appended
// to series. Example: "step_ns 120" then "step_ns 90" give values 90 and series {120, 90}.
void readReport(const QString& output, ChildRun& run) {
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype space = line.indexOf(u' ');
        if (space <= 0) continue;
        const std::string name = line.left(space).toStdString();
        const QString value = line.mid(space + 1);
        run.texts[name].push_back(value.toStdString());
        bool number = false;
        const long long n = value.toLongLong(&number);
        if (!number) continue;
        run.values[name] = n;
        run.series[name].push_back(n);
    }
}

}  // namespace

long long ChildRun::at(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) throw std::runtime_error("the child did not report " + name);
    return it->second;
}

const std::vector<long long>& ChildRun::all(const std::string& name) const {
    auto it = series.find(name);
    if (it == series.end()) throw std::runtime_error("the child did not report " + name);
    return it->second;
}

const std::vector<std::string>& ChildRun::allTexts(const std::string& name) const {
    auto it = texts.find(name);
    if (it == texts.end()) throw std::runtime_error("the child did not report " + name);
    return it->second;
}

const char* platformName(Platform platform) { return platform == Platform::Offscreen ? "offscreen" : "X server"; }

ChildRun runChild(const std::string& program, Platform platform, const std::vector<std::string>& arguments,
                  int timeoutMs) {
    QProcess child;
    child.setProcessEnvironment(environmentFor(platform == Platform::XServer ? &XServer::shared() : nullptr));
    ChildRun run;
    // The clock is read before the launch, so start-up figures include the time the process takes
    // to start.
    run.startNs = monotonicNs();
    child.start(QString::fromStdString(program), qtArguments(arguments));
    // On a timeout the child is killed and reaped before the throw, so no process outlives the
    // call.
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        throw std::runtime_error(program + " did not finish");
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error(program + " failed: " + child.readAllStandardError().toStdString());
    readReport(QString::fromLocal8Bit(child.readAllStandardOutput()), run);
    return run;
}

RunningChild::RunningChild(const std::string& program, const std::vector<std::string>& arguments)
    : xServer_(std::make_unique<XServer>()) {
    process_.setProcessEnvironment(environmentFor(xServer_.get()));
    process_.start(QString::fromStdString(program), qtArguments(arguments));
    // Reads lines until one starts with "ready ". A line already buffered is read without waiting,
    // and 60 s with nothing new throws.
    for (bool ready = false; !ready;) {
        if (!process_.canReadLine() && !process_.waitForReadyRead(60'000))
            throw std::runtime_error(program + " did not get ready: " + process_.readAllStandardError().toStdString());
        while (process_.canReadLine()) ready = ready || process_.readLine().startsWith("ready ");
    }
}

RunningChild::~RunningChild() {
    process_.kill();
    process_.waitForFinished();
}

// The signal goes to the program's process only; its X server keeps running.
void RunningChild::stop() { ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP); }
void RunningChild::resume() { ::kill(static_cast<pid_t>(process_.processId()), SIGCONT); }
long long RunningChild::programCpuNs() const { return processCpuNs(process_.processId()); }
long long RunningChild::xServerCpuNs() const { return processCpuNs(xServer_->pid()); }
double RunningChild::peakMiB() const { return static_cast<double>(peakResidentKb(process_.processId())) / 1024; }

}  // namespace bench
