#include "child_program.h"

#include <QProcess>
#include <QStringList>
#include <stdexcept>

#include "probe_report.h"
#include "x_server.h"

namespace bench {

long long ChildRun::at(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) throw std::runtime_error("the child did not report " + name);
    return it->second;
}

const char* platformName(Platform platform) { return platform == Platform::Offscreen ? "offscreen" : "X server"; }

ChildRun runChild(const std::string& program, Platform platform, const std::vector<std::string>& arguments,
                  int timeoutMs) {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sound is a device's work, not the interface's: the figures are the same on every machine.
    environment.insert("SDL_AUDIODRIVER", "none");
    if (platform == Platform::Offscreen) {
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove(kXServerPidVariable);
    } else {
        const XServer& x = XServer::shared();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("DISPLAY", QString::fromStdString(x.display()));
        environment.insert(kXServerPidVariable, QString::number(x.pid()));
    }
    QProcess child;
    child.setProcessEnvironment(environment);

    ChildRun run;
    run.startNs = monotonicNs();
    child.start(QString::fromStdString(program), args);
    if (!child.waitForFinished(timeoutMs)) {
        child.kill();
        child.waitForFinished();
        throw std::runtime_error(program + " did not finish");
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw std::runtime_error(program + " failed: " + child.readAllStandardError().toStdString());

    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2) run.values[parts[0].toStdString()] = parts[1].toLongLong();
    }
    return run;
}

}  // namespace bench
