// The object that opens every binary document: maker, product, template flag, document kind and
// the versions that decide whether this program may read the file.
#pragma once

#include "Core/Common/strings/OBString.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>

class OBDocumentHeader : public OBStreamObject {
public:
    enum Kind : std::uint32_t { kPlain = 0, kScreenplay = 1, kRichText = 2 };
    static constexpr std::uint32_t kCurrentVersion = 500;

    explicit OBDocumentHeader(bool isTemplate);

    // A text stored empty keeps the value the header had.
    void Read(OBIStream& stream) override;
    // Writes this program's maker, product, kind and versions; only the template flag is the caller's.
    void Write(OBOStream& stream) const override;
    void SetDefaults();

    const OBString& GetCompany() const { return mCompany; }
    const OBString& GetProduct() const { return mProduct; }
    bool IsTemplate() const { return mIsTemplate; }
    std::uint32_t GetKind() const { return mKind; }
    std::uint32_t GetVersion() const { return mVersion; }
    std::uint32_t GetRequiredVersion() const { return mRequiredVersion; }

protected:
    struct Defaults {
        OBString company;
        OBString product;
        std::uint32_t kind;
        std::uint32_t version;
        std::uint32_t requiredVersion;
    };
    virtual Defaults GetDefaults() const;

private:
    OBString mProduct;
    bool mIsTemplate;
    std::uint32_t mKind = kPlain;
    std::uint32_t mVersion = 0;
    std::uint32_t mRequiredVersion = 0;
    OBString mCompany;
};

class OBSPDocumentHeader : public OBDocumentHeader {
public:
    explicit OBSPDocumentHeader(bool isTemplate) : OBDocumentHeader(isTemplate) {}

    // A script this program can read: its kind, written by version 500 or later, needing no later one.
    [[nodiscard]] bool IsReadable() const;
    // Throws OBNotAOmbrelFileException unless IsReadable.
    void CheckReadable() const;

protected:
    Defaults GetDefaults() const override;
};

class OBRTDocumentHeader : public OBDocumentHeader {
public:
    explicit OBRTDocumentHeader(bool isTemplate) : OBDocumentHeader(isTemplate) {}

protected:
    Defaults GetDefaults() const override;
};
