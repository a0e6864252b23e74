// What a script stores beside its text: element and smart-type lists, separators, locked pages, revisions,
// paragraph runs and the settings of later features, as one record in a fixed order.
//
// Objects this program does not interpret yet (dual dialogues, headers and footers) are kept as the bytes read and
// written back unchanged.
#pragma once

#include "Common/script-text/characters/OBActor.h"
#include "Common/script-text/characters/OBCharacter.h"
#include "Common/script-text/scenes/OBIndexCardPrefs.h"
#include "Common/script-text/OBKeptStreamObject.h"
#include "Common/script-text/pagination/OBLockedPageMgr.h"
#include "Common/script-text/typing/OBMacroObject.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/OBSPParagraphDataMgr.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Common/script-text/notes/OBScriptNoteMgr.h"
#include "Common/script-text/characters/OBVoicePrefs.h"
#include "Core/Common/base/OBNameObject.h"
#include "Core/Common/values/OBNamedColor.h"
#include "Core/Common/values/OBSet.h"
#include "Core/Common/strings/OBString.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <memory>
#include <vector>

class OBScript;

class OBSPTextData : public OBStreamObject {
public:
    // The stored lists and settings a script keeps beside its text, at their defaults.
    struct Stored {
        Stored();

        std::vector<OBMacroObject> mMacros;
        OBKeptStreamObject mDualDialogues;
        OBSceneNumberMgr mSceneNumberMgr;
        OBKeptStreamObject mHeaderMgr;
        OBLockedPageMgr mLockedPageMgr;
        OBScriptNoteMgr mScriptNoteMgr;
        OBSPParagraphDataMgr mParagraphDataMgr;
        std::vector<OBActor> mActors;
        OBRevisionMgr mRevisionMgr;
        OBVoicePrefs mVoicePrefs;
        std::vector<OBNamedColor> mNamedColors;
        std::vector<OBCharacter> mSmartTypeCharacters;
        std::vector<OBNameObject> mSmartTypeExtensions;
        std::vector<OBNameObject> mSmartTypeSceneIntros;
        std::vector<OBNameObject> mSmartTypeLocations;
        std::vector<OBNameObject> mSmartTypeTimesOfDay;
        std::vector<OBNameObject> mSmartTypeTransitions;
        OBString mSceneIntroSeparator = ". ";
        OBString mTimeOfDaySeparator = " - ";
        bool mBreakDialogueAndActionAtSentences = true;
        OBIndexCardPrefs mIndexCardPrefs;
        bool mAutoCastListGenerate = false;
        bool mAutoCastListAddParentheses = true;
        OBString mCastListElement = "Cast List";
    };

    // The script's element list, more-and-continued settings and deletion points are stored here too.
    explicit OBSPTextData(OBScript& owner);
    OBSPTextData(const OBSPTextData&) = delete;
    OBSPTextData& operator=(const OBSPTextData&) = delete;

    // A record that ends early leaves the later items as they were; an empty stored separator or cast-list
    // element keeps the current one. A damaged record throws "Corrupted file" and changes nothing, here or in
    // the script.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // For a file whose characters were written under another character set: its stored names are translated
    // as its text was.
    void TranslateStoredNames();

    // The elements that find and replace search.
    OBSet& FindElements() { return *mFindElements; }
    Stored& Data() { return mStored; }
    const Stored& Data() const { return mStored; }
    OBScript& Owner() const { return mOwner; }

private:
    OBScript& mOwner;
    std::unique_ptr<OBSet> mFindElements;
    Stored mStored;
};
