// The user's font substitutions: which installed font stands for a font that a document names.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <string>
#include <vector>

class OBFontTable;

// One substitution: documents name `from`, `to` is drawn instead.
class OBFontMapObject : public OBStreamObject {
public:
    OBFontMapObject() = default;
    OBFontMapObject(std::string from, std::string to) : mFrom(std::move(from)), mTo(std::move(to)) {}

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const std::string& GetFrom() const { return mFrom; }
    const std::string& GetTo() const { return mTo; }

private:
    std::string mFrom;
    std::string mTo;
};

class OBFontMappingMgr : public OBStreamObject, public OBAbstractSingleton<OBFontMappingMgr> {
public:
    // The preference key under which the application keeps the substitutions.
    static constexpr const char* kPreferenceKey = "FmaP";
    static constexpr const char* kFallbackFont = "Courier Ombrel";
    // The scene panes' and cards' font, and the sans-serif face drawn for it here.
    static constexpr const char* kSceneFont = "Verdana";
    static constexpr const char* kSceneFontStandIn = "Liberation Sans";

    // Starts with the default substitutions: the old screenplay fonts to the fallback font, the scene font to its
    // stand-in.
    OBFontMappingMgr();
    ~OBFontMappingMgr() noexcept override = default;

    // Replaces the substitutions; a stream without a count leaves none.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // Nothing stored keeps the current substitutions; damaged bytes throw the streams' error.
    void LoadFromPreferences();
    // Throws OBFileException when the settings cannot be written.
    void SaveToPreferences() const;

    // An installed font stays itself; otherwise the first substitution for the name when its
    // target is installed, else the fallback font. A substitution whose target is missing here is
    // kept for machines that have it.
    virtual std::string MapFont(const std::string& name) const;
    // The target of the first substitution for exactly this name, when that target is installed.
    bool Lookup(std::string& name) const;

    const std::vector<OBFontMapObject>& GetMappings() const { return mMappings; }
    void AddMapping(const OBFontMapObject& mapping) { mMappings.push_back(mapping); }

    // Which fonts count as installed; the machine's table unless a test hands in its own.
    void SetFontTable(const OBFontTable* table) { mFontTable = table; }

private:
    const OBFontTable& Installed() const;

    std::vector<OBFontMapObject> mMappings;
    const OBFontTable* mFontTable = nullptr;
};
