// Describes one format a document can be saved or exported in: its file extension, the name
// shown in the save dialog's format menu, and how to write a document in it.
#pragma once

#include <memory>
#include <string>

class OBDocument;
class OBFileSpec;

class OBSaveAsFormatImp {
public:
    virtual ~OBSaveAsFormatImp() = default;

    // Without the dot.
    virtual std::string GetExtension() const = 0;
    // As shown to the user.
    virtual std::string GetDescription() const = 0;
    // The flag belongs to the format; callers pass it through unchanged.
    virtual void Save(OBDocument* document, const OBFileSpec& file, int flag) = 0;

    // Saves only in a format with both an extension and a description.
    void ExportIfNamed(OBDocument* document, const OBFileSpec& file, int flag);
};

// No format at all: nameless, so nothing is ever saved in it.
class OBNullSaveAsFormat : public OBSaveAsFormatImp {
public:
    std::string GetExtension() const override { return ""; }
    std::string GetDescription() const override { return ""; }
    void Save(OBDocument*, const OBFileSpec&, int) override {}
};

// Copies share the descriptor; format lists hold these.
class OBSaveAsFormat {
public:
    // Takes ownership.
    explicit OBSaveAsFormat(std::shared_ptr<OBSaveAsFormatImp> imp) : mImp(std::move(imp)) {}

    std::string GetExtension() const { return mImp->GetExtension(); }
    std::string GetName() const { return mImp->GetDescription(); }
    // Does nothing for a format without an extension or a description.
    void Save(OBDocument* document, const OBFileSpec& file, int flag) { mImp->ExportIfNamed(document, file, flag); }

private:
    std::shared_ptr<OBSaveAsFormatImp> mImp;
};
