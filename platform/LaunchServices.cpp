/*
 * Runs xdg-mime as a child process and turns its output into a bare handler name; any failure
 * gives an empty string.
 */
#include "platform/LaunchServices.h"

#include <QProcess>

namespace {

// A desktop that does not answer within this time has no handler to offer.
constexpr int kQueryMilliseconds = 2000;

} // namespace

std::string CopyDefaultHandlerForURLScheme(const std::string& scheme)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + QString::fromStdString(scheme)});
    // Covers a program that could not start, ran too long, crashed or reported an error. Killing
    // and waiting again reaps the child before its QProcess goes away, so a hung query can take up
    // to two timeouts, about four seconds.
    if (!query.waitForFinished(kQueryMilliseconds) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        query.kill();
        query.waitForFinished(kQueryMilliseconds);
        return {};
    }
    QString handler = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    if (handler.endsWith(QStringLiteral(".desktop")))
        handler.chop(8);
    return handler.toStdString();
}
