// The platform half of a document, as the platform-neutral document reaches it: its window,
// name and modified mark, its file, and saving and closing.
#pragma once

#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/printing/OBPrintFactory.h"
#include "Core/Common/printing/OBPrintSpec.h"
#include "Core/Common/base/OBWindowState.h"

#include <string>

class OBFile;
class OBWindow;

class OBPlatformDocument {
public:
    virtual ~OBPlatformDocument() = default;

    virtual void Refresh() = 0;
    virtual void SetModified(bool modified) = 0;
    virtual bool IsModified() const = 0;
    virtual std::string GetName() const = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // Around an autosave: the status text of the save about to run, then its end.
    virtual void PlatformHook7(const std::string& /*status*/) {}
    virtual void PlatformHook8() {}
    // To the document's file, or to one the user is asked for.
    virtual void Save() = 0;
    virtual void SaveCommand() { Save(); }
    // Null without a window.
    virtual OBWindow* GetWindow() const = 0;
    virtual OBWindowState GetWindowState() const = 0;
    virtual void SetWindowState(const OBWindowState& state) = 0;
    // True when the document now lives in the target.
    virtual bool SaveAs(const OBFileSpec& target) = 0;
    // The whole document into the file, which exists and is empty.
    virtual void WriteContent(OBFile& file) = 0;
    // A copy of the whole document in the form the target's extension names, replacing the target
    // safely; the document keeps its own file.
    virtual void WriteCopy(const OBFileSpec& target) = 0;
    // A file just written becomes the document's file.
    virtual void AdoptFileSpec(const OBFileSpec& spec) = 0;
    // The paper and orientation the document is laid out and printed on; without a record of its own, the
    // program's.
    virtual OBPrintSpec GetPrintSpec() const { return OBPrintSpec(OBPrintFactory::Get().NewDefaultPrintSpec()); }
    // Empty when the document has no file.
    virtual OBFileSpec GetFileSpec() const = 0;
    virtual void Close() = 0;
};
