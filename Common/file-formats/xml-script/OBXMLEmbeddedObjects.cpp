/*
 * Pairs each kind of embedded object with its XML writer and reader, chosen by stored type when
 * writing and by element name when reading. A new kind needs a branch in both functions to survive
 * a save and a load. Null means the object or name is not handled here; OBSPXMLText then turns to
 * the base class for a reader.
 */
#include "Common/file-formats/xml-script/OBXMLEmbeddedObjects.h"

#include "Common/file-formats/xml-script/OBXMLDualDialogueNode.h"
#include "Common/file-formats/xml-script/OBXMLObjectRevision.h"
#include "Common/file-formats/xml-script/OBXMLOmittedSceneNode.h"
#include "Common/file-formats/xml-script/OBXMLScriptNoteNode.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace OBXMLEmbeddedObjects {

std::unique_ptr<OBXMLNodeWriter> MakeWriter(OBXML& xml, OBSPText& script, OBTxeText& text,
                                            const OBGenericRange<int>& run)
{
    // The first character of the run identifies the object.
    const OBEmbeddedRef object = text.EmbeddedRefAt(run.mStart);
    std::unique_ptr<OBXMLNodeWriter> writer;
    switch (object.Type()) {
    case OBScriptNote::kType: writer = std::make_unique<OBXMLScriptNoteWriter>(xml, script, object.Item()); break;
    case OBEmbeddedOmittedScene::kType:
        // Unlike a note, this kind and the dual dialogue also get the holding text and the offset
        // in it, which the dual dialogue needs to find the user data kept for its paragraphs.
        writer = std::make_unique<OBXMLOmittedSceneWriter>(xml, script, text, object.Item(), run.mStart);
        break;
    case OBEmbeddedDualDialogue::kType:
        writer = std::make_unique<OBXMLDualDialogueWriter>(xml, script, text, object.Item(), run.mStart);
        break;
    default: return nullptr;
    }
    // Comes after the switch, so an unknown type has already returned and no revision is written
    // for it. It also comes before the caller can run the writer.
    OBXMLObjectRevision::Write(xml, text, run);
    return writer;
}

std::unique_ptr<OBXMLNodeReader> MakeReader(std::string_view name, OBXMLText& owner, OBXML& xml, OBSPXMLText& script,
                                            OBTxeText& target)
{
    // Names are compared exactly, case included.
    if (name == "ScriptNote")
        return std::make_unique<OBXMLScriptNoteReader>(owner, xml, script, target);
    if (name == "OmittedScene")
        return std::make_unique<OBXMLOmittedSceneReader>(owner, xml, script, target);
    if (name == "DualDialogue")
        return std::make_unique<OBXMLDualDialogueReader>(owner, xml, script, target);
    return nullptr;
}

} // namespace OBXMLEmbeddedObjects
