// One element definition: the name, character and paragraph format and keyboard behaviour that
// paragraphs of one kind of element (a scene heading, a character cue, dialogue) get.
#pragma once

#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/base/OBNameObject.h"
#include "Core/Common/values/OBParagraphSpec.h"

#include <cstdint>
#include <string>

// The name decides the element's type. Both types are resolved on first use and cached: the type
// until the name changes, the paginate-as type until the paginate-as name changes (so one taken
// from the element's own type outlives a rename), and both until the element is read or assigned.
class OBElement : public OBNameObject {
public:
    class OBElementType;

    // The codes of the element types. 11 is not used.
    enum TypeCode : std::int32_t {
        kInvalidType = 0, // not resolved yet
        kUserDefined = 1,
        kGeneral = 2,
        kSceneHeading = 3,
        kAction = 4,
        kCharacter = 5,
        kParenthetical = 6,
        kDialogue = 7,
        kTransition = 8,
        kShot = 9,
        kAct = 10,
        kCastList = 12,
    };

    // No name, the default font at 12 points, black on white, the default paragraph format.
    OBElement();
    OBElement(const OBElement& other);
    // Copies everything but the Tab key name, which is left as it was; both caches are reset.
    OBElement& operator=(const OBElement& other);
    ~OBElement() override = default;

    // The element that stands for no element; compare with operator== to recognise a copy.
    static const OBElement& NullElement();

    // The name, the framed font and paragraph formats, then the Return key, paginate-as, shortcut
    // and Tab key names. Writing fills an empty or "dummy" Tab key name from the type.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    void SetName(const std::string& name) override;

    OBFontSpec& GetFontSpec() { return mFontSpec; }
    const OBFontSpec& GetFontSpec() const { return mFontSpec; }
    OBParagraphSpec& GetParagraphSpec() { return mParagraphSpec; }
    const OBParagraphSpec& GetParagraphSpec() const { return mParagraphSpec; }

    // The name of the key that applies the element; empty for none.
    std::string GetShortcut() const { return mShortcut; }
    void SetShortcut(const std::string& shortcut) { mShortcut = shortcut; }
    // The name of the element that a paragraph started with Return after this one takes.
    std::string GetReturnKey() const { return mReturnKey; }
    void SetReturnKey(const std::string& name) { mReturnKey = name; }
    // The name of the built-in element whose pagination this one follows; empty for its own.
    void SetPaginateAs(const std::string& name);

    // By exact name: a built-in name gives its type, any other name the user-defined type.
    const OBElementType& GetType() const;
    // 0 for a null pointer.
    static std::int32_t GetTypeCode(const OBElement* element);
    // The type named by paginate-as when it names a built-in element, else the element's own.
    std::int32_t GetPaginateAsTypeCode() const;
    // The type code of the element that Tab switches a paragraph of this element to.
    std::int32_t TabTarget(bool shiftDown, bool paragraphEmpty) const;

    // The text shown for the seven common built-in names; any other name is shown as it is.
    std::string GetDisplayName() const;
    // The style-sheet name of the rich-text export.
    std::string GetRTFStyleName() const;

    // Names compare ignoring case, formats in full, key names exactly; the id, the Tab key
    // name and the caches take no part.
    bool operator==(const OBElement& other) const;
    bool operator!=(const OBElement& other) const { return !(*this == other); }

private:
    void ResetTypeCaches();

    OBFontSpec mFontSpec;
    OBParagraphSpec mParagraphSpec;
    std::string mShortcut;
    std::string mReturnKey;
    // Only carried through binary streams; never acted on. Writing fills it, hence mutable.
    mutable std::string mTabKey;
    std::string mPaginateAs;
    mutable const OBElementType* mType;
    mutable const OBElementType* mPaginateAsType;
};
