/*
 * Remembers the application current at construction and hands it one event per call, swallowing
 * exceptions so the caller's loop goes on.
 */
#include "Core/Macintosh/base/OMEventLoopRunner.h"

OMEventLoopRunner::OMEventLoopRunner() : mApplication(LApplication::GetCurrent())
{
}

LApplication::ProgramState OMEventLoopRunner::RunOnce()
{
    if (mApplication == nullptr)
        return LApplication::ProgramState::Quitting;
    try {
        mApplication->ProcessNextEvent();
    } catch (...) {
    }
    return mApplication->GetState();
}
