#include "child_program.h"

#include <QProcess>
#include <QStringList>
#include <stdexcept>

#include "probe_report.h"

namespace bench {

long long ChildRun::at(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) throw std::runtime_error("the child did not report " + name);
    return it->second;
}

ChildRun runChild(const std::string& program, const std::vector<std::string>& arguments, int timeoutMs) {
    QStringList args;
    for (const std::string& a : arguments) args << QString::fromStdString(a);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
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
