/*
 * Loads the cast report's settings on construction and stores them on destruction. The default
 * sort text is set first, so that it stands when the stored one is empty.
 */
#include "Common/script-reports/OBCastReportPrefs.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/strings/OBStringResourceMgr.h"

OBCastReportPrefs::OBCastReportPrefs() : mSortChoice(OBGetResString({"Ombrel", 115}))
{
    ReadStored(*this, kStoreKey);
}

OBCastReportPrefs::~OBCastReportPrefs()
{
    WriteStored(*this, kStoreKey);
}

void OBCastReportPrefs::Read(OBIStream& stream)
{
    // Write puts the fields out in this same order; a change to one has to be made in both, or
    // later values are misread.
    stream.ReadObject(mElementPrefs);
    // An empty stored choice keeps the default.
    std::string choice;
    stream.ReadString(choice);
    if (!choice.empty())
        mSortChoice = choice;
    stream.ReadBool(mLines);
    stream.ReadBool(mAppearances);
    stream.ReadBool(mDialogue);
}

void OBCastReportPrefs::Write(OBOStream& stream) const
{
    stream.WriteObject(mElementPrefs);
    stream.WriteString(mSortChoice);
    stream.WriteBool(mLines);
    stream.WriteBool(mAppearances);
    stream.WriteBool(mDialogue);
}
