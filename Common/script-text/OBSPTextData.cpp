/*
 * Reads and writes what a script stores beside its text as one record, and translates the names in
 * it for files of another character set. ReadItems and Write go through the same items in the same
 * order, so a change to one needs the matching change to the other. The element list, the
 * more-and-continued settings and the deletion points belong to the script, and are fetched from
 * it and handed back to it. Read fills copies and puts them in place only once the whole record
 * has been read.
 */
#include "Common/script-text/OBSPTextData.h"

#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBStringVisitors.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"

namespace {

// Packs four characters into one number, the first in the highest byte: "eLEM" gives 0x654C454D.
// The array bound of five counts the closing null, so a literal of another length does not
// compile.
constexpr std::int32_t Code(const char (&text)[5])
{
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(text[0]) << 24) |
                                     (static_cast<std::uint32_t>(text[1]) << 16) |
                                     (static_cast<std::uint32_t>(text[2]) << 8) | static_cast<std::uint32_t>(text[3]));
}

// Writes an object under the identifier its place in the record gives it, whatever it carries itself.
class Identified : public OBStreamObject {
public:
    // Keeps only a reference, so the object has to outlive the wrapper.
    Identified(std::int32_t id, const OBStreamObject& object) : OBStreamObject(id), mObject(object) {}
    void Read(OBIStream&) override {}
    void Write(OBOStream& stream) const override { mObject.Write(stream); }

private:
    const OBStreamObject& mObject;
};

void WriteIdentified(OBOStream& stream, std::int32_t id, const OBStreamObject& object)
{
    // The wrapper is a temporary that lasts until WriteObject returns, as does a list that
    // WriteList builds for this call.
    stream.WriteObject(Identified(id, object));
}

template <class T> void WriteList(OBOStream& stream, const std::vector<T>& elements, std::int32_t id = -1)
{
    WriteIdentified(stream, id, OBStreamObjectVector<T>(elements));
}

template <class T> void ReadList(OBIStream& stream, std::vector<T>& elements)
{
    OBStreamObjectVector<T> list(elements);
    stream.ReadObject(list);
}

// Stored as false and never used.
void ReadReserved(OBIStream& stream)
{
    bool ignored = false;
    stream.ReadBool(ignored);
}

// The parts of the record kept outside its stored lists, read beside them.
struct OtherParts {
    std::unique_ptr<OBSet> mFindElements;
    std::vector<OBElement> mElements;
    OBMoreContinued mMoreContinued;
    OBDeletionMgr mDeletionMgr;
};

void ReadItems(OBIStream& stream, OBSPTextData::Stored& data, OtherParts& script)
{
    stream.ReadObject(data.mParagraphDataMgr);
    ReadList(stream, script.mElements);
    stream.ReadObject(*script.mFindElements);
    ReadList(stream, data.mSmartTypeCharacters);
    ReadList(stream, data.mSmartTypeExtensions);
    ReadList(stream, data.mSmartTypeTransitions);
    ReadList(stream, data.mSmartTypeSceneIntros);
    ReadList(stream, data.mSmartTypeLocations);
    ReadList(stream, data.mSmartTypeTimesOfDay);
    ReadList(stream, data.mMacros);
    stream.ReadObject(data.mHeaderMgr);
    // The reserved flags must be read too, two before the sentence setting and one after it, or
    // every later item would be taken from the wrong place.
    ReadReserved(stream);
    ReadReserved(stream);
    stream.ReadBool(data.mBreakDialogueAndActionAtSentences);
    ReadReserved(stream);
    stream.ReadObject(data.mRevisionMgr);
    stream.ReadObject(data.mLockedPageMgr);
    stream.ReadObject(data.mScriptNoteMgr);
    stream.ReadObject(script.mMoreContinued);
    stream.ReadObject(script.mDeletionMgr);
    stream.ReadObject(data.mDualDialogues);
    ReadList(stream, data.mActors);
    stream.ReadObject(data.mVoicePrefs);
    stream.ReadObject(data.mIndexCardPrefs);
    stream.ReadObject(data.mSceneNumberMgr);
    stream.ReadBool(data.mAutoCastListGenerate);
    // An empty stored string leaves the value copied from the current data, such as "Cast List" in
    // a new script.
    stream.ReadStringNonEmpty(data.mCastListElement);
    stream.ReadBool(data.mAutoCastListAddParentheses);
    stream.ReadStringNonEmpty(data.mSceneIntroSeparator);
    stream.ReadStringNonEmpty(data.mTimeOfDaySeparator);
    ReadList(stream, data.mNamedColors);
}

std::unique_ptr<OBSet> CopyOf(const OBSet& set)
{
    auto copy = std::make_unique<OBSet>();
    // Names and states are copied one by one into a new set, so that reading into the copy leaves
    // the original alone.
    for (const OBSetMember& member : set.GetMembers())
        copy->SetOn(member.GetName(), member.IsOn());
    return copy;
}

} // namespace

OBSPTextData::Stored::Stored()
    : mDualDialogues(OBKeptStreamObject::EmptyVectorBody())
{
}

// The set is made at once because FindElements dereferences the pointer without a test.
OBSPTextData::OBSPTextData(OBScript& owner) : mOwner(owner), mFindElements(std::make_unique<OBSet>()) {}

void OBSPTextData::Read(OBIStream& stream)
{
    // Starting from the current values means that an item a short record never reaches keeps what
    // it had.
    Stored staged = mStored;
    OtherParts script{CopyOf(*mFindElements), mOwner.GetElements().GetElements(), mOwner.GetMoreContinued(),
                      mOwner.GetDeletionMgr()};
    // An exception from here leaves both this object and the script as they were, as only the
    // copies have been written to.
    ReadItems(stream, staged, script);
    mStored = std::move(staged);
    // This destroys the old set, so a reference taken from FindElements before the read no longer
    // holds.
    mFindElements = std::move(script.mFindElements);
    mOwner.SetElements(std::move(script.mElements));
    // The text read before this record already holds its cues as they were saved.
    mOwner.LoadMoreContinued(script.mMoreContinued);
    mOwner.GetDeletionMgr() = std::move(script.mDeletionMgr);
}

void OBSPTextData::Write(OBOStream& stream) const
{
    const Stored& data = mStored;
    stream.WriteObject(data.mParagraphDataMgr);
    WriteList(stream, mOwner.GetElements().GetElements(), Code("eLEM"));
    stream.WriteObject(*mFindElements);
    WriteList(stream, data.mSmartTypeCharacters, Code("sTCH"));
    WriteList(stream, data.mSmartTypeExtensions, Code("sTCE"));
    WriteList(stream, data.mSmartTypeTransitions, Code("sTTR"));
    WriteList(stream, data.mSmartTypeSceneIntros, Code("sTSI"));
    WriteList(stream, data.mSmartTypeLocations);
    WriteList(stream, data.mSmartTypeTimesOfDay, Code("sTST"));
    WriteList(stream, data.mMacros, Code("mCRO"));
    stream.WriteObject(data.mHeaderMgr);
    for (int reserved = 0; reserved < 2; ++reserved)
        stream.WriteBool(false);
    stream.WriteBool(data.mBreakDialogueAndActionAtSentences);
    stream.WriteBool(false);
    WriteIdentified(stream, Code("rVIS"), data.mRevisionMgr);
    stream.WriteObject(data.mLockedPageMgr);
    WriteIdentified(stream, Code("sNTE"), data.mScriptNoteMgr);
    stream.WriteObject(mOwner.GetMoreContinued());
    stream.WriteObject(mOwner.GetDeletionMgr());
    stream.WriteObject(data.mDualDialogues);
    WriteList(stream, data.mActors, Code("aCTR"));
    stream.WriteObject(data.mVoicePrefs);
    stream.WriteObject(data.mIndexCardPrefs);
    stream.WriteObject(data.mSceneNumberMgr);
    stream.WriteBool(data.mAutoCastListGenerate);
    stream.WriteStdString(data.mCastListElement);
    stream.WriteBool(data.mAutoCastListAddParentheses);
    stream.WriteStdString(data.mSceneIntroSeparator);
    stream.WriteStdString(data.mTimeOfDaySeparator);
    WriteList(stream, data.mNamedColors);
}

void OBSPTextData::TranslateStoredNames()
{
    OBRevisionObjectVisitor revisions;
    OBNameObjectVisitor names;
    OBMoreContinuedVisitor marks;
    OBParagraphRunVisitor runs;
    OBNoteMarkerVisitor notes;
    OBMacroObjectVisitor macros;
    OBVisitAll(&mStored.mRevisionMgr.GetRevisions(), &revisions);
    OBVisitAll(&mStored.mScriptNoteMgr.GetDefinitions(), &notes);
    OBVisitAll(&mOwner.GetElements().GetElements(), &names);
    OBVisitAll(&mStored.mMacros, &macros);
    // The settings are translated in a copy and handed back through LoadMoreContinued, the same
    // way Read sets them.
    OBMoreContinued settings = mOwner.GetMoreContinued();
    marks.Visit(&settings);
    mOwner.LoadMoreContinued(settings);
    OBVisitAll(&mStored.mParagraphDataMgr.GetRuns(), &runs);
    OBVisitAll(&mStored.mSmartTypeCharacters, &names);
    // These five share one element type and can be walked by pointer; the characters are of
    // another type and are visited on their own above.
    for (auto* list : {&mStored.mSmartTypeExtensions, &mStored.mSmartTypeSceneIntros, &mStored.mSmartTypeLocations,
                       &mStored.mSmartTypeTimesOfDay, &mStored.mSmartTypeTransitions})
        OBVisitAll(list, &names);
}
