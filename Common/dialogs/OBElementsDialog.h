// The element definitions of one script as the elements dialog edits them: a working copy that reaches the script
// only when the dialog commits it, new elements named and given a shortcut of their own, and the element settings of
// a template read in place of the copy.
#pragma once

#include "Common/elements/OBElementList.h"

#include <cstdint>
#include <string>
#include <vector>

class OBFileSpec;

class OBElementsDialog {
public:
    // The numbered text that new elements' names start with.
    static constexpr std::int32_t kNewNamePrefixString = 241;

    OBElementsDialog() = default;
    virtual ~OBElementsDialog() = default;
    OBElementsDialog(const OBElementsDialog&) = delete;
    OBElementsDialog& operator=(const OBElementsDialog&) = delete;

    OBElementList& GetElements() { return mElements; }
    const OBElementList& GetElements() const { return mElements; }

    // The prefix followed by one more than the highest number any element's name carries after it.
    std::string NewElementName() const;
    // The first one-character shortcut from "0" upward that no element has; empty when every one is taken.
    std::string NewShortcut() const;
    // Case is ignored; every element counts, those the user deleted too.
    bool IsShortcutUnique(const std::string& shortcut) const;
    bool IsNameUnique(const std::string& name) const;
    // A copy of the Action element, named and given a shortcut, appended; answers its index.
    std::int32_t AddNewElement();
    // The default set with the file's element settings read over it replaces the copy; an element whose name the
    // copy already has keeps that element's paragraph style. A file that cannot be read, or is no document of the
    // program, throws OBException and leaves the copy as it was.
    void LoadFromFile(const OBFileSpec& file);
    // Only the elements of those indices stay, in their order; the indices then shift.
    void KeepOnly(const std::vector<std::int32_t>& indices);

protected:
    virtual void AdoptStyleSheetID(OBElement& loaded, const OBElement& namesake);

    OBElementList mElements;
};
