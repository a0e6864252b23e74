/*
 * Answers Apple events that read, replace, navigate or extend the text of the front script.
 * Handles tells whether an event belongs here; Handle then finds the front script, checks the
 * request and fills in the reply. Reading is done at once, while a change to the text or selection
 * is returned as work for the caller to run later. Because the front document may have changed by
 * then, that work captures only values and looks the script up again, doing nothing if there is
 * none.
 */
#include "Macintosh/app/OMTextEventHandlers.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/editing/OBTextDisplay.h"

#include <array>
#include <optional>
#include <string>

namespace {

constexpr AEEventID kGetText = FourCC("gtex");
constexpr AEEventID kPutText = FourCC("ptex");
constexpr AEEventID kGoTo = FourCC("GOTO");
constexpr AEEventID kNextScene = FourCC("NEXT");
constexpr AEEventID kAddParagraph = FourCC("ADDP");
constexpr std::int32_t kAddParagraphGroup = 18;

// The front script and the display its window edits it in; both null when the front document is no script.
struct FrontScript {
    OBSPDocument* document = nullptr;
    OBTextDisplay* display = nullptr;

    OBSPText& Text() const { return *document->GetSPText(); }
    // Handlers that edit test this twice: once to answer the request, and again when the work
    // runs, as a lock or a shared session may have begun in between.
    bool IsChangeable() const { return !document->IsLocked() && !OBCollabFactory::IsSessionDocument(*document); }
};

FrontScript FindFrontScript()
{
    OBDisplayMgr* displays = OBDisplayMgr::Instance();
    if (displays == nullptr)
        return {};
    auto* document = dynamic_cast<OBSPDocument*>(displays->GetActiveDocument());
    OBTextDisplay* display = displays->GetActiveDisplay();
    // The active display must be showing this very script's text; otherwise edits through the
    // display and reads through the document would concern different texts.
    if (document == nullptr || display == nullptr || document->GetSPText() == nullptr ||
        display->GetTxeText() != document->GetSPText())
        return {};
    return {document, display};
}

// The 16-bit direct parameter, big-endian on the wire; the reply says why when there is none.
std::optional<std::int16_t> ShortParameter(const AppleEvent& event, AppleEventReply& reply)
{
    const AppleEventDesc& parameter = event.directObject;
    if (parameter.type == typeNull) {
        reply.result = OMTextEventHandlers::kDescNotFound;
        return std::nullopt;
    }
    if (parameter.type != typeSInt16 || parameter.data.size() != 2) {
        reply.result = OMTextEventHandlers::kWrongDataType;
        return std::nullopt;
    }
    // Going through unsigned char keeps a high byte from being sign-extended: FF FE gives 65534,
    // which the cast to 16 bits turns into -2.
    const auto high = static_cast<unsigned char>(parameter.data[0]);
    const auto low = static_cast<unsigned char>(parameter.data[1]);
    return static_cast<std::int16_t>((high << 8) | low);
}

// The reverse of ShortParameter, high byte first: -1 becomes FF FF and 1 becomes 00 01.
AppleEventDesc ShortDesc(std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    return {typeSInt16, std::string{static_cast<char>(bits >> 8), static_cast<char>(bits & 0xFF)}};
}

AppleEventWork GetSelectedText(const FrontScript& front, AppleEventReply& reply)
{
    OBSPText& text = front.Text();
    const OBGenericRange<int> selection = text.RangeOf(gSelectionRangeSpec);
    // With a bare caret the reply keeps its empty direct object and the result stays noErr.
    if (selection.mEnd > selection.mStart)
        reply.directObject = {typeText, OBMacRoman::ToUTF8(text.GetText(OBRangeSpec(selection), false, false))};
    return {};
}

// The parameter is checked before the document, so a missing or wrongly typed text is reported as
// such even when the script is locked. The text is converted now and captured by value, since the
// event need not live until the work runs.
AppleEventWork PutText(const FrontScript& front, const AppleEvent& event, AppleEventReply& reply)
{
    if (event.directObject.type == typeNull) {
        reply.result = OMTextEventHandlers::kDescNotFound;
        return {};
    }
    if (event.directObject.type != typeText) {
        reply.result = OMTextEventHandlers::kWrongDataType;
        return {};
    }
    if (!front.IsChangeable()) {
        reply.result = OMTextEventHandlers::kWriteDenied;
        return {};
    }
    const std::string replacement = OBMacRoman::FromUTF8(event.directObject.data).text;
    return [replacement] {
        const FrontScript now = FindFrontScript();
        if (now.document != nullptr && now.IsChangeable())
            now.display->ReplaceSelection(replacement);
    };
}

AppleEventWork GoTo(const AppleEvent& event, AppleEventReply& reply)
{
    // The parameter is still required and checked, though its value is not used.
    if (!ShortParameter(event, reply))
        return {};
    // Whatever the number, the caret goes to the start: what it was to name was never settled.
    return [] {
        if (const FrontScript now = FindFrontScript(); now.document != nullptr)
            now.display->SelectAndReveal(OBGenericRange<int>{0, 0});
    };
}

AppleEventWork NextScene(const FrontScript& front, const AppleEvent& event, AppleEventReply& reply)
{
    const std::optional<std::int16_t> k = ShortParameter(event, reply);
    if (!k)
        return {};
    // This first search only decides the reply, 1 or -1; a search without a hit still leaves the
    // result at noErr.
    const bool found = OMTextEventHandlers::FindNextScene(front.Text(), *k).mStart >= 0;
    reply.directObject = ShortDesc(found ? 1 : -1);
    if (!found)
        return {};
    // Found again when the work is done, in the script as it is then.
    return [k = *k] {
        const FrontScript now = FindFrontScript();
        if (now.document == nullptr)
            return;
        const OBGenericRange<int> scene = OMTextEventHandlers::FindNextScene(now.Text(), k);
        if (scene.mStart >= 0)
            now.display->SelectAndReveal(scene);
    };
}

// Refuses a script that can't be changed at once; otherwise returns work that breaks the paragraph
// at the selection and gives the new one the element type that k selects.
AppleEventWork AddParagraph(const FrontScript& front, const AppleEvent& event, AppleEventReply& reply)
{
    const std::optional<std::int16_t> k = ShortParameter(event, reply);
    if (!k)
        return {};
    if (!front.IsChangeable()) {
        reply.result = OMTextEventHandlers::kWriteDenied;
        return {};
    }
    return [k = *k] {
        const FrontScript now = FindFrontScript();
        if (now.document == nullptr || !now.IsChangeable())
            return;
        OBSPText& text = now.Text();
        // Looked up in the script that is in front now, since elements belong to a script's own
        // list. If the type is absent, the paragraph break is still made and no element is set.
        const OBElement* element = text.Script().GetElements().FindByType(OMTextEventHandlers::ElementTypeForParagraph(k));
        // Opened before the first edit, so that the break and the element change fall into one
        // undo group.
        const StUndoGroup group(text, kAddParagraphGroup);
        // An empty script gets no break: its one paragraph simply takes the element.
        if (text.TextLength() > 0) {
            text.InsertText("\r", gSelectionRangeSpec, true, true);
            now.display->SelectionMayHaveChanged();
        }
        if (element != nullptr)
            text.SetElement(*element, gSelectionRangeSpec, false);
    };
}

} // namespace

// The text events count only under the text class and the other three only under ownClass. Handle
// looks at the event ID alone, so this test has to come first.
bool OMTextEventHandlers::Handles(const AppleEvent& event, AEEventClass ownClass)
{
    if (event.eventClass == kTextEventClass)
        return event.eventID == kGetText || event.eventID == kPutText;
    return event.eventClass == ownClass &&
           (event.eventID == kGoTo || event.eventID == kNextScene || event.eventID == kAddParagraph);
}

AppleEventWork OMTextEventHandlers::Handle(const AppleEvent& event, AppleEventReply& reply)
{
    reply = {};
    const FrontScript front = FindFrontScript();
    if (front.document == nullptr) {
        reply.result = kNoSuchObject;
        return {};
    }
    // Success is assumed from here on; the handlers below overwrite the result only when they
    // refuse.
    reply.result = noErr;
    switch (event.eventID) {
    case kGetText: return GetSelectedText(front, reply);
    case kPutText: return PutText(front, event, reply);
    case kGoTo: return GoTo(event, reply);
    case kNextScene: return NextScene(front, event, reply);
    case kAddParagraph: return AddParagraph(front, event, reply);
    default: reply.result = errAEEventNotHandled; return {};
    }
}

// Returns the range to select, or {-1, -1} when the search runs off the end. With k of 2 a scene
// heading gives a bare caret and an action paragraph also counts as a hit; other values stop at
// headings alone and select one character.
OBGenericRange<int> OMTextEventHandlers::FindNextScene(OBSPText& text, std::int16_t k)
{
    const std::int32_t length = text.TextLength();
    const OBGenericRange<int> selection = text.RangeOf(gSelectionRangeSpec);
    // A caret starts the search where it stands, so its own paragraph counts. A selection starts
    // it after the paragraph it begins in: with k of 1 a heading at 40 gives {40, 41}, and
    // repeating the search moves on past that heading.
    std::int32_t p = selection.mStart == selection.mEnd ? selection.mStart
                                                         : text.ParagraphRangeAt(selection.mStart).mEnd;
    while (p < length) {
        const std::int32_t type = text.ElementTypeAt(OBRangeSpec(p));
        if (type == OBElement::kSceneHeading)
            return k == 2 ? OBGenericRange<int>{p, p} : OBGenericRange<int>{p, p + 1};
        if (type == OBElement::kAction && k == 2)
            return {p, p + 1};
        const std::int32_t next = text.ParagraphRangeAt(p).mEnd;
        // A paragraph range that does not advance would keep the loop running forever.
        if (next <= p)
            break;
        p = next;
    }
    return {-1, -1};
}

// The position in the table is the number sent in the event, so reordering entries changes what
// senders get: 1 gives a scene heading and 8 an act, while -1 or 9 falls back to the general type.
std::int32_t OMTextEventHandlers::ElementTypeForParagraph(std::int16_t k)
{
    static constexpr std::array<std::int32_t, 9> kTypes{
        OBElement::kGeneral,       OBElement::kSceneHeading, OBElement::kAction,
        OBElement::kCharacter,     OBElement::kParenthetical, OBElement::kDialogue,
        OBElement::kTransition,    OBElement::kCastList,     OBElement::kAct};
    return k >= 0 && k < static_cast<std::int16_t>(kTypes.size()) ? kTypes[static_cast<std::size_t>(k)]
                                                                  : OBElement::kGeneral;
}
