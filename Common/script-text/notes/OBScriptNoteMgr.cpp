/*
 * Keeps a script's note definitions and the choice among them, inserts notes, and runs the one
 * window in which an embedded object's text is edited. An insertion settles the current
 * definition, copies its ID and marker into a new note and places that at the selection. Opening
 * builds an object from the item at an offset and hands it to the window. Edits come back through
 * StoreObject, which finds the same item in the text and replaces its data.
 */
#include "Common/script-text/notes/OBScriptNoteMgr.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/script-text/notes/OBScriptNoteWindowFactory.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/streams/OBStreamObjectVector.h"
#include "TxeText/Common/text/OBTxeMemoryArrays.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"

#include <algorithm>

namespace {

constexpr std::int32_t kDefaultNameIndex = 84;

// Calls the visitor with each object of the type in the text and its offset, until it answers true.
template <class Visitor> bool AnyEmbeddedRef(OBTxeText& text, std::int32_t type, Visitor visitor)
{
    // Each round resumes the search 2 beyond the last offset; an empty reference means that no
    // object of the type is left.
    for (std::int32_t offset = 0;; offset += 2) {
        const OBEmbeddedRef ref = text.FindEmbeddedRef(OBSearchDirection::Forward, offset, type);
        if (ref.IsEmpty())
            return false;
        if (visitor(ref, offset))
            return true;
    }
}

} // namespace

// The window is left out, so a copy starts with none even while the other manager has one open.
OBScriptNoteMgr::OBScriptNoteMgr(const OBScriptNoteMgr& other)
    : OBStreamObject(other), mScriptNotesHidden(other.mScriptNotesHidden),
      mOmittedScenesHidden(other.mOmittedScenesHidden), mDefinitions(other.mDefinitions),
      mCurrentDefinition(other.mCurrentDefinition)
{
}

// A window this manager has open stays open; only the other's values are taken over.
OBScriptNoteMgr& OBScriptNoteMgr::operator=(const OBScriptNoteMgr& other)
{
    OBStreamObject::operator=(other);
    mScriptNotesHidden = other.mScriptNotesHidden;
    mOmittedScenesHidden = other.mOmittedScenesHidden;
    mDefinitions = other.mDefinitions;
    mCurrentDefinition = other.mCurrentDefinition;
    return *this;
}

void OBScriptNoteMgr::Read(OBIStream& stream)
{
    OBStreamObjectVector<OBNoteMarker> definitions(mDefinitions);
    auto current = static_cast<std::uint32_t>(mCurrentDefinition);
    stream >> definitions >> current >> mScriptNotesHidden;
    // The index is not checked against the definitions just read. GetCurrentDefinitionIndex
    // settles a bad one when it is next asked for.
    mCurrentDefinition = static_cast<std::int32_t>(current);
}

void OBScriptNoteMgr::Write(OBOStream& stream) const
{
    stream << OBStreamObjectVector<OBNoteMarker>(mDefinitions) << static_cast<std::uint32_t>(mCurrentDefinition)
           << mScriptNotesHidden;
}

void OBScriptNoteMgr::SetCurrentDefinitionIndex(std::int32_t index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < mDefinitions.size())
        mCurrentDefinition = index;
}

// Not const, since it may repair the state: with two definitions a stored index of 5 becomes 0.
// The result is a valid index into mDefinitions, which InsertNote relies on.
std::int32_t OBScriptNoteMgr::GetCurrentDefinitionIndex()
{
    if (mCurrentDefinition >= 0 && static_cast<std::size_t>(mCurrentDefinition) < mDefinitions.size())
        return mCurrentDefinition;
    if (mDefinitions.empty())
        AddDefaultDefinition();
    mCurrentDefinition = 0;
    return 0;
}

void OBScriptNoteMgr::AddDefaultDefinition()
{
    OBNoteMarker definition;
    definition.SetName(OBOmbrelString(kDefaultNameIndex));
    definition.SetMarker('!');
    definition.SetID(1);
    mDefinitions.push_back(definition);
}

// The pointer leads into the vector, so adding or removing definitions can leave it dangling; use
// it at once or look it up again.
const OBNoteMarker* OBScriptNoteMgr::FindDefinitionByID(std::int32_t id) const
{
    const auto found = std::find_if(mDefinitions.begin(), mDefinitions.end(),
                                    [id](const OBNoteMarker& definition) { return definition.GetID() == id; });
    return found == mDefinitions.end() ? nullptr : &*found;
}

// The walk stops at the first match, so the text is searched to its end only for an unused
// definition.
bool OBScriptNoteMgr::IsDefinitionInUse(const OBNoteMarker& definition, OBTxeText& text) const
{
    // By ID: two definitions may share a marker.
    return AnyEmbeddedRef(text, OBScriptNote::kType, [&](const OBEmbeddedRef& ref, std::int32_t) {
        return OBScriptNote(ref.Item()).GetID() == definition.GetID();
    });
}

void OBScriptNoteMgr::InsertNote(OBSPText& text, NoteWindow window)
{
    // The index is settled before at() runs, so a default definition added on the way is already
    // in the list when the reference is taken.
    const OBNoteMarker& definition = mDefinitions.at(static_cast<std::size_t>(GetCurrentDefinitionIndex()));
    const OBScriptNote note(definition.GetID(), definition.Marker());
    // Read before the insertion and kept, because the selection may move while the note stays at
    // this offset, where ShowNoteAt looks for it.
    const std::int32_t offset = text.RangeOf(gSelectionRangeSpec).mStart;
    text.InsertEmbeddedRef(note, offset, true);
    if (window == NoteWindow::Open)
        ShowNoteAt(text, offset);
    text.Script().SceneListChanged();
}

void OBScriptNoteMgr::ShowNoteAt(OBTxeText& text, std::int32_t offset)
{
    const OBTextInterface* sender = &text;
    OBNotificationCenter::Instance().Post(kTextChanged, sender);
    OpenNoteWindow(text, offset);
}

void OBScriptNoteMgr::OpenNoteWindow(OBTxeText& text, std::int32_t offset)
{
    // Closing comes first because it stores the earlier window's edits. When the same note is
    // opened again, the object built below then reads the new text.
    CloseNoteWindow();
    mNoteWindow = OBScriptNoteWindowFactory::MakeWindow();
    const OBEmbeddedRef ref = text.EmbeddedRefAt(offset);
    std::unique_ptr<OBEmbeddedTextRef> object;
    if (ref.Type() == OBScriptNote::kType)
        object = std::make_unique<OBScriptNote>(ref.Item());
    else if (ref.Type() == OBEmbeddedOmittedScene::kType)
        object = std::make_unique<OBEmbeddedOmittedScene>(ref.Item());
    if (mNoteWindow == nullptr || object == nullptr)
        return;
    // The anchor is a 10 by 10 square at the object's place in global coordinates; the window
    // falls back on it when the stored frame is not usable.
    const OBGenericPoint<int> corner = text.LocalToGlobal(text.PositionRect(true, true, offset).mPosition);
    mNoteWindow->Open(*this, text, std::move(object), OBGenericRect<int>(corner, corner + OBGenericPoint<int>(10, 10)));
}

void OBScriptNoteMgr::CloseNoteWindow()
{
    // Stored before the reset, since the edited copy of the text is destroyed with the window.
    StoreNoteWindow();
    mNoteWindow.reset();
}

void OBScriptNoteMgr::StoreNoteWindow()
{
    if (mNoteWindow)
        mNoteWindow->StoreBack();
}

void OBScriptNoteMgr::StoreObject(const OBEmbeddedTextRef& object, OBTxeText& text)
{
    AnyEmbeddedRef(text, object.Type(), [&](const OBEmbeddedRef& ref, std::int32_t) {
        // Matching by item means that an object no longer in the text is not found, and nothing is
        // written.
        if (ref.Item() != object.Item())
            return false;
        // The new form is made before the old data is released, so a failure while writing leaves
        // the record with what it had. The record then owns the new data.
        const txeMemory stored = OBWriteObjectToTxeMemory(object);
        txeMemoryUse<txeEmbedObject> record(ref.Item());
        txeDisposeMemoryIfAny(record->data);
        record->data = stored;
        return true;
    });
}
