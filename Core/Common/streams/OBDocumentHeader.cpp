/*
 * Fills, reads, writes and judges the header record that opens a document. GetDefaults is where
 * the kinds differ: SetDefaults copies its answer into the fields, and Write sends it straight to
 * the stream. Read fills the same fields from stored data, after which the screenplay header can
 * decide whether it reads the document.
 */
#include "Core/Common/streams/OBDocumentHeader.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

namespace {
constexpr const char* kCompany = "Ombrel, Inc.";
constexpr const char* kProduct = "Ombrel";
}

OBDocumentHeader::OBDocumentHeader(bool isTemplate) : mIsTemplate(isTemplate) {}

OBDocumentHeader::Defaults OBDocumentHeader::GetDefaults() const
{
    return {OBString(kCompany), OBString(), kPlain, 0, 0};
}

void OBDocumentHeader::SetDefaults()
{
    Defaults defaults = GetDefaults();
    mCompany = std::move(defaults.company);
    mProduct = std::move(defaults.product);
    mKind = defaults.kind;
    mVersion = defaults.version;
    mRequiredVersion = defaults.requiredVersion;
}

void OBDocumentHeader::Read(OBIStream& stream)
{
    // Same order as in Write; nothing here marks where a field begins, so the two must change
    // together.
    stream.ReadStringNonEmpty(mCompany);
    stream.ReadStringNonEmpty(mProduct);
    stream.ReadBool(mIsTemplate);
    stream.ReadULong(mKind);
    stream.ReadULong(mVersion);
    stream.ReadULong(mRequiredVersion);
}

void OBDocumentHeader::Write(OBOStream& stream) const
{
    // The fields filled by Read play no part here: a screenplay header read with version 600 is
    // written back with 500.
    const Defaults defaults = GetDefaults();
    stream.WriteStdString(defaults.company);
    stream.WriteStdString(defaults.product);
    stream.WriteBool(mIsTemplate);
    stream.WriteULong(defaults.kind);
    stream.WriteULong(defaults.version);
    stream.WriteULong(defaults.requiredVersion);
}

OBDocumentHeader::Defaults OBSPDocumentHeader::GetDefaults() const
{
    return {OBString(kCompany), OBString(kProduct), kScreenplay, kCurrentVersion, kCurrentVersion};
}

bool OBSPDocumentHeader::IsReadable() const
{
    // A file of version 600 that requires 500 passes, one that requires 501 fails, and so does one
    // of version 499.
    return GetKind() == kScreenplay && GetVersion() >= kCurrentVersion &&
           GetRequiredVersion() <= kCurrentVersion;
}

void OBSPDocumentHeader::CheckReadable() const
{
    if (!IsReadable())
        throw OBNotAOmbrelFileException();
}

OBDocumentHeader::Defaults OBRTDocumentHeader::GetDefaults() const
{
    return {OBString(kCompany), OBString(kProduct), kRichText, kCurrentVersion, kCurrentVersion};
}
