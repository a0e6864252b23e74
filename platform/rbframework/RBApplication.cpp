/*
 * Runs the program as a series of handlers, each passed through Handle, which turns an escaping
 * exception into a Report. The state field steers it all: Run loops while it is Running, and Quit
 * or an unhandled exception sets it to Ended. Neither stops the current handler; the loop sees the
 * change once that returns.
 */
#include "platform/rbframework/RBApplication.h"

#include "platform/toolbox/RunLoop.h"
#include "platform/rbframework/Window.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cstddef>
#include <exception>

namespace {

// How long a pass waits for an event at most.
constexpr std::chrono::milliseconds kLongestWait{50};
constexpr std::size_t kMostInfoBytes = 64 * 1024;

} // namespace

RBApplication* RBApplication::sCurrent = nullptr;

RBApplication::RBApplication()
{
    sCurrent = this;
}

RBApplication::RBApplication(FolderItem infoFile) : RBApplication()
{
    mInfoFile = std::move(infoFile);
}

RBApplication::~RBApplication()
{
    // A later application object may have taken the place, and it must stay current.
    if (sCurrent == this)
        sCurrent = nullptr;
}

int RBApplication::Run(const std::vector<std::string>& launchFiles)
{
    // Set before Open, so that a Quit from Open or from an OpenDocument skips the remaining files
    // and the loop.
    mState = State::Running;
    mExitStatus = 0;
    Handle([this] { Open(); });
    for (const std::string& file : launchFiles)
        if (mState == State::Running)
            Handle([this, &file] { OpenDocument(FolderItem(file)); });
    while (mState == State::Running)
        Handle([] { RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, kLongestWait); });
    return mExitStatus;
}

void RBApplication::Quit(int exitStatus)
{
    // The program is asked first; when it cancels, no window is asked to close.
    if (CancelClose() || !Window::CloseAll(true))
        return;
    Close();
    mState = State::Ended;
    mExitStatus = exitStatus;
}

std::string RBApplication::LongVersion() const
{
    return mInfoFile ? LongVersionOf(*mInfoFile) : std::string();
}

std::string RBApplication::LongVersionOf(const FolderItem& infoFile)
{
    if (!infoFile.Exists())
        return {};
    const QJsonDocument info = QJsonDocument::fromJson(QByteArray::fromStdString(infoFile.ReadAll(kMostInfoBytes)));
    // Text that is not valid JSON, or a value that is not a string, ends up here as an empty
    // string.
    return info.object().value("LongVersion").toString().toStdString();
}

void RBApplication::OpenDroppedFiles(const std::vector<FolderItem>& files)
{
    for (const FolderItem& file : files)
        Handle([this, &file] { OpenDocument(file); });
}

void RBApplication::Handle(const std::function<void()>& handler)
{
    try {
        // RuntimeException must be caught before its base OBException, or it would be wrapped anew
        // and lose its derived type, such as RegExException.
        handler();
    } catch (const RuntimeException& error) {
        Report(error);
    } catch (const OBException& error) {
        Report(RuntimeException(error.GetMessage(), error.GetCode()));
    } catch (const std::exception& error) {
        Report(RuntimeException(error.what()));
    }
}

void RBApplication::Report(const RuntimeException& error)
{
    bool handled = false;
    try {
        handled = UnhandledException(error);
    } catch (...) {
        // A handler that fails in turn has not handled the first failure.
    }
    // This path ends the program without asking CancelClose or raising Close.
    if (!handled) {
        mState = State::Ended;
        mExitStatus = 1;
    }
}
