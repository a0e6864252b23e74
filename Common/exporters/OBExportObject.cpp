/*
 * Runs an export as a series of steps and collects its output in memory on the way to the files.
 * Run brackets the job with the dual dialogue calls, RunSteps hands this object to the progress
 * runner, and the derived class's DoStep reads with SourceText and ElementAt and writes with the
 * Write methods. Output gathers in mPending and always belongs to the file begun last. Targets are
 * replaced only in Commit, after the runner reports that it finished.
 */
#include "Common/exporters/OBExportObject.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/questions/OBProgressTaskRunner.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

namespace {

// Large enough that a step seldom reaches the disk, small enough to stay out of the way.
constexpr std::size_t kFlushSize = 64 * 1024;

} // namespace

// mScriptText is null for a null source too. Beginning the first file here means mFiles is never
// empty afterwards, which Flush relies on when it takes the last entry.
OBExportObject::OBExportObject(OBMultiPageText* source, const OBFileSpec& file)
    : mSource(source), mScriptText(dynamic_cast<OBSPText*>(source)), mFile(file)
{
    BeginFile(file.GetPath());
}

OBExportObject::~OBExportObject() = default;

std::int32_t OBExportObject::Run()
{
    // Dual dialogue leaves as the paragraphs it holds; the objects come back however the job ends.
    if (mScriptText != nullptr)
        mScriptText->BeginDualDialogueOutput();
    // Begin stands outside the try, so a failure in it is not answered by an End that has no
    // matching Begin.
    try {
        const std::int32_t result = RunSteps();
        if (mScriptText != nullptr)
            mScriptText->EndDualDialogueOutput();
        return result;
    } catch (...) {
        if (mScriptText != nullptr)
            mScriptText->EndDualDialogueOutput();
        throw;
    }
}

std::int32_t OBExportObject::RunSteps()
{
    OBProgressTaskRunner runner;
    runner.Run(OBOmbrelString(204) + mFile.GetName(), "", *this);
    const OBProgressTaskRunner::Result result = runner.RunSteps();
    // With any other result the pending bytes are never flushed and no writer is committed.
    if (result == OBProgressTaskRunner::kFinished)
        Commit();
    return result;
}

std::uint32_t OBExportObject::GetStepCount()
{
    return static_cast<std::uint32_t>(SourceLength());
}

std::int32_t OBExportObject::SourceLength() const
{
    return mSource != nullptr ? mSource->TextLength() : 0;
}

std::string OBExportObject::SourceText(std::int32_t start, std::int32_t end, bool displayCase) const
{
    if (mSource == nullptr || end <= start)
        return {};
    return OBStringUtil::StraightenQuotes(mSource->GetText(OBRangeSpec(start, end), displayCase, true));
}

const OBElement* OBExportObject::ElementAt(std::int32_t offset) const
{
    if (mScriptText == nullptr)
        return nullptr;
    return mScriptText->Elements().FindByStyleSheetID(mScriptText->StyleSheetIDAt(OBRangeSpec(offset)));
}

std::int32_t OBExportObject::ElementTypeAt(std::int32_t offset) const
{
    return OBElement::GetTypeCode(ElementAt(offset));
}

// Appends first and then flushes everything, so the buffer may pass the limit: 65,000 bytes
// pending plus 1,000 more are written as one block of 66,000.
void OBExportObject::Write(std::string_view bytes)
{
    mPending.append(bytes);
    if (mPending.size() >= kFlushSize)
        Flush();
}

// High byte first on every machine: 0x1234 is written as 12 34.
void OBExportObject::WriteShort(std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    const char bytes[] = {static_cast<char>(bits >> 8), static_cast<char>(bits)};
    // The size is given explicitly because a zero byte, as in 00 01 for the value 1, would end a
    // plain C string early.
    Write({bytes, sizeof bytes});
}

void OBExportObject::WriteLong(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    WriteShort(static_cast<std::int16_t>(bits >> 16));
    WriteShort(static_cast<std::int16_t>(bits));
}

void OBExportObject::BeginFile(const std::string& path)
{
    // The old file's last bytes must leave before the new writer is added, or they would open the
    // new file.
    if (!mFiles.empty())
        Flush();
    mFiles.push_back(std::make_unique<OBAtomicFileWriter>(path));
}

void OBExportObject::Flush()
{
    mFiles.back()->Write(mPending.data(), mPending.size());
    mPending.clear();
}

void OBExportObject::Commit()
{
    // Only the last file can still have pending bytes, since BeginFile flushed the earlier ones.
    Flush();
    for (const std::unique_ptr<OBAtomicFileWriter>& file : mFiles)
        file->Commit(OBFileReplace::kExisting);
}
