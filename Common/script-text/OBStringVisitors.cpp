/*
 * Converts stored names in place: each visitor tests the object's type with dynamic_cast, reads a
 * string out, translates it and sets it back. An object of another type, or a null one, is passed
 * over, so a visitor can walk a mixed list. Nothing marks a string as done, so a second visit
 * would send its high bytes through the map again.
 */
#include "Common/script-text/OBStringVisitors.h"

#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/script-text/notes/OBNoteMarker.h"
#include "Common/script-text/revisions/OBRevisionObject.h"
#include "Common/script-text/OBSPParagraphRun.h"
#include "Common/script-text/typing/OBMacroObject.h"
#include "Common/script-text/OBTranslateHighChars.h"
#include "Core/Common/base/OBNameObject.h"

namespace {
// Takes the accessors as member pointers, so one helper serves properties of different names and
// classes. It works on a copy, and the object changes only through its setter.
template <class Object, class Getter, class Setter> void Translate(Object& object, Getter get, Setter set)
{
    std::string text = (object.*get)();
    OBStringUtil::TranslateHighChars(text);
    (object.*set)(text);
}
} // namespace

void OBNameObjectVisitor::Visit(OBStreamObject* object)
{
    if (auto* named = dynamic_cast<OBNameObject*>(object))
        Translate(*named, &OBNameObject::GetName, &OBNameObject::SetName);
}

void OBRevisionObjectVisitor::Visit(OBStreamObject* object)
{
    // The base visit translates the name; what follows adds only the mark.
    OBNameObjectVisitor::Visit(object);
    if (auto* revision = dynamic_cast<OBRevisionObject*>(object))
        Translate(*revision, &OBRevisionObject::GetMark, &OBRevisionObject::SetMark);
}

void OBNoteMarkerVisitor::Visit(OBStreamObject* object)
{
    OBNameObjectVisitor::Visit(object);
    auto* definition = dynamic_cast<OBNoteMarker*>(object);
    if (!definition)
        return;
    std::string marker(1, definition->Marker());
    OBStringUtil::TranslateHighChars(marker);
    // A marker is one character, so a result of any other length is dropped and the old marker
    // stays.
    if (marker.size() == 1)
        definition->SetMarker(marker.front());
}

void OBMacroObjectVisitor::Visit(OBStreamObject* object)
{
    if (auto* macro = dynamic_cast<OBMacroObject*>(object))
        Translate(*macro, &OBMacroObject::GetName, &OBMacroObject::SetName);
}

void OBParagraphRunVisitor::Visit(OBStreamObject* object)
{
    auto* run = dynamic_cast<OBSPParagraphRun*>(object);
    if (!run)
        return;
    Translate(*run, &OBSPParagraphRun::GetBookmark, &OBSPParagraphRun::SetBookmark);
    Translate(*run, &OBSPParagraphRun::GetNumber, &OBSPParagraphRun::SetNumber);
    Translate(*run, &OBSPParagraphRun::GetLabel, &OBSPParagraphRun::SetLabel);
}

void OBMoreContinuedVisitor::Visit(OBStreamObject* object)
{
    auto* settings = dynamic_cast<OBMoreContinued*>(object);
    if (!settings)
        return;
    for (std::int32_t index = 0; index < 4; ++index) {
        std::string mark = settings->MarkText(index);
        OBStringUtil::TranslateHighChars(mark);
        settings->SetMarkText(index, mark);
    }
}
