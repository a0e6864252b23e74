// The companion programs' application object over the run loop. Its handlers run one at a time on the main
// thread: Open once the loop starts, OpenDocument for each file given at launch, then whatever the loop
// delivers. An exception that escapes a handler goes to UnhandledException; false there ends the program.
#pragma once

#include "platform/rbframework/FolderItem.h"
#include "platform/rbframework/RuntimeException.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class RBApplication {
public:
    RBApplication();
    // A program with an information file: a JSON object whose "LongVersion" names the program's version.
    explicit RBApplication(FolderItem infoFile);
    virtual ~RBApplication();
    RBApplication(const RBApplication&) = delete;
    RBApplication& operator=(const RBApplication&) = delete;

    // The application object while one exists, else null.
    static RBApplication* Current() { return sCurrent; }

    // Runs until the program quits; answers its exit status: Quit's, or 1 after an unhandled exception.
    // Needs a running QApplication.
    int Run(const std::vector<std::string>& launchFiles);
    // Asks CancelClose and then every open window; unless one cancels, raises Close and ends the loop after
    // the current handler, Run answering `exitStatus`.
    void Quit(int exitStatus = 0);
    // Files dropped on a window: OpenDocument for each.
    void OpenDroppedFiles(const std::vector<FolderItem>& files);
    // The "LongVersion" of the information file; empty without one.
    std::string LongVersion() const;
    static std::string LongVersionOf(const FolderItem& infoFile);

protected:
    virtual void Open() {}
    virtual void OpenDocument(const FolderItem& /*item*/) {}
    // True keeps the program running.
    virtual bool CancelClose() { return false; }
    virtual void Close() {}
    // True when handled: the program goes on.
    virtual bool UnhandledException(const RuntimeException& /*error*/) { return false; }

private:
    enum class State { Idle, Running, Ended };

    void Handle(const std::function<void()>& handler);
    void Report(const RuntimeException& error);

    static RBApplication* sCurrent;
    std::optional<FolderItem> mInfoFile;
    State mState = State::Idle;
    int mExitStatus = 0;
};
