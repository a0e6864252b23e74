/*
 * Keeps one maker for the whole program, from which each stream's state makes its own reporter
 * when first needed. Start turns reporting on, Report passes positions along while it is on, and
 * Stop turns it off but keeps the reporter for the next Start.
 */
#include "Core/Common/streams/OBStreamProgress.h"

#include <utility>

namespace {
OBStreamProgress::Maker& InstalledMaker()
{
    static OBStreamProgress::Maker maker;
    return maker;
}
}

void OBStreamProgress::SetMaker(Maker maker)
{
    InstalledMaker() = std::move(maker);
}

OBStreamProgress::Maker OBStreamProgress::GetMaker()
{
    return InstalledMaker();
}

std::unique_ptr<OBStreamProgress> OBStreamProgress::Make()
{
    const Maker& maker = InstalledMaker();
    return maker ? maker() : nullptr;
}

OBStreamProgress* OBStreamProgressState::Reporter()
{
    // Without a maker this stays null and is tried again on the next call, so a maker installed
    // later still takes effect.
    if (!mReporter)
        mReporter = OBStreamProgress::Make();
    return mReporter.get();
}

void OBStreamProgressState::Start(std::int32_t titleIndex, std::int32_t total)
{
    mReporting = true;
    if (OBStreamProgress* reporter = Reporter())
        reporter->Start("Core", titleIndex, total);
}

void OBStreamProgressState::Report(std::int32_t position)
{
    if (!mReporting)
        return;
    if (OBStreamProgress* reporter = Reporter())
        reporter->Increment(position);
}

void OBStreamProgressState::Stop()
{
    mReporting = false;
    // Tests the member instead of calling Reporter(), so that stopping does not create a reporter.
    if (mReporter)
        mReporter->Stop();
}
