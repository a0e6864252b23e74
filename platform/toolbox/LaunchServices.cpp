/*
 * Asks the desktop which program handles a kind of link, and starts programs detached.
 * LSOpenWithDesktop goes through LSLaunchDetached, so a set recorder sees its launches too. The
 * handler query does not: it runs xdg-mime itself and blocks the caller until the answer or the
 * time limit.
 */
#include "platform/toolbox/LaunchServices.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <utility>

namespace {

// A desktop that does not answer within this time has no handler to offer.
constexpr int kQueryMilliseconds = 2000;

LaunchRecorder& Recorder()
{
    static LaunchRecorder recorder;
    return recorder;
}

} // namespace

std::string CopyDefaultHandlerForURLScheme(const std::string& scheme)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + QString::fromStdString(scheme)});
    // A query that fails to start, overruns, crashes or exits with an error gives an empty answer.
    // The second wait lets a killed process end before its QProcess is destroyed, so an overrun
    // can block for up to about four seconds.
    if (!query.waitForFinished(kQueryMilliseconds) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        query.kill();
        query.waitForFinished(kQueryMilliseconds);
        return {};
    }
    QString handler = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    // The suffix is 8 characters long, so "viewer.desktop" becomes "viewer".
    if (handler.endsWith(QStringLiteral(".desktop")))
        handler.chop(8);
    return handler.toStdString();
}

bool LSProgramOnPath(const std::string& name)
{
    return !QStandardPaths::findExecutable(QString::fromStdString(name)).isEmpty();
}

bool LSLaunchDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    if (Recorder())
        return Recorder()(program, arguments);
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

bool LSOpenWithDesktop(const std::string& target)
{
    // A target that starts with "-" would be taken for an option of the opener.
    if (target.empty() || target.front() == '-')
        return false;
    return LSLaunchDetached("xdg-open", {target});
}

void SetLaunchRecorder(LaunchRecorder recorder)
{
    Recorder() = std::move(recorder);
}
