/*
 * Runs one child process to its end, or kills it at a limit, and reports the outcome in a Result.
 * StartProcess prepares the child's environment, input and file-size limit; Run then waits in
 * short slices, draining both pipes and testing the limits and the cancel flag after each. Output
 * is collected in full up to its limit, while of the error output only the tail is kept. The call
 * blocks its thread, so Cancel has to come from another one.
 */
#include "plugins/spellpane/LimitedProgramRunner.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <sys/resource.h>

namespace {

constexpr int kStartMilliseconds = 10000;
constexpr int kSliceMilliseconds = 50;
constexpr std::size_t kKeptErrorBytes = 4096;

// Drops the oldest bytes, because the reason for a failure tends to come last. With 4000 bytes
// kept and 200 more, the first 104 go and 4096 remain.
void KeepTail(std::string& kept, const QByteArray& more)
{
    kept.append(more.constData(), static_cast<std::size_t>(more.size()));
    if (kept.size() > kKeptErrorBytes)
        kept.erase(0, kept.size() - kKeptErrorBytes);
}

void StartProcess(QProcess& process, const std::vector<std::string>& arguments, const std::filesystem::path& folder,
                  std::uint64_t fileBytes)
{
    QStringList rest;
    for (std::size_t index = 1; index < arguments.size(); ++index)
        rest.append(QString::fromStdString(arguments[index]));
    process.setProgram(QString::fromStdString(arguments.front()));
    process.setArguments(rest);
    if (!folder.empty())
        process.setWorkingDirectory(QString::fromStdString(folder.string()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keeps the programs' output and messages untranslated, whatever the user's locale.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    // A program that asks a question reads end of file at once and does not wait for an answer.
    process.setStandardInputFile(QProcess::nullDevice());
    // Runs in the child before the program is loaded, so this process keeps its own limit. The
    // number is captured by value.
    process.setChildProcessModifier([fileBytes] {
        const rlimit limit{static_cast<rlim_t>(fileBytes), static_cast<rlim_t>(fileBytes)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start();
}

} // namespace

ProgramRunner::Result LimitedProgramRunner::Run(const std::vector<std::string>& arguments,
                                                const std::filesystem::path& folder, const Limits& limits)
{
    Result result;
    if (arguments.empty())
        return result;
    QProcess process;
    StartProcess(process, arguments, folder, limits.fileBytes);
    if (!process.waitForStarted(kStartMilliseconds)) {
        result.errors = arguments.front() + " did not start: " + process.errorString().toStdString();
        return result;
    }
    // The clock starts once the child runs, so starting has its own allowance of 10 seconds on top
    // of the time limit.
    QElapsedTimer clock;
    clock.start();
    const qint64 allowed = std::chrono::duration_cast<std::chrono::milliseconds>(limits.time).count();
    std::string stop;
    while (stop.empty()) {
        // Also false when the process had ended before the call, hence the test of its state
        // below. The 50 ms slice bounds how long a cancel goes unnoticed.
        const bool ended = process.waitForFinished(kSliceMilliseconds);
        result.output += process.readAllStandardOutput().toStdString();
        KeepTail(result.errors, process.readAllStandardError());
        // Tested before the end of the process, so a program that finished but said too much is
        // refused too.
        if (result.output.size() > limits.outputBytes)
            stop = " said more than expected and was stopped";
        else if (ended || process.state() == QProcess::NotRunning)
            break;
        else if (clock.elapsed() > allowed)
            stop = " took too long and was stopped";
        else if (Cancelled())
            stop = " was stopped at your request";
    }
    if (!stop.empty()) {
        // The wait after the kill lets the child be reaped before the QProcess is destroyed.
        process.kill();
        process.waitForFinished(kStartMilliseconds);
        result.errors = arguments.front() + stop;
        return result;
    }
    // A nonzero exit code still counts as finished; Succeeded is what tells the two apart.
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    // Writing past RLIMIT_FSIZE raises a signal that by default ends the program, which shows up
    // here as an abnormal end.
    if (!result.finished)
        result.errors = arguments.front() + " ended abnormally (it may have written a file too large)";
    return result;
}
