/*
 * Walks a tree of XML elements depth first. Read handles the element under the cursor, then
 * ReadChildren asks the owner for a reader for each child, whose own Read goes one level deeper.
 * The readers share one cursor, so a scope that moves it must put it back.
 */
#include "Common/file-formats/OBXMLNodeReader.h"

#include "Common/file-formats/xml-text/OBXMLText.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/questions/OBProgressMessages.h"

#include <cstdint>
#include <memory>

namespace {

constexpr std::int64_t kProgressStep = 20;

// Puts the cursor back on the node it stood on when the scope ends.
class CursorRestorer {
public:
    explicit CursorRestorer(OBXML& xml) : mXML(xml), mNode(xml.GetCurrentNode()) {}
    ~CursorRestorer() { mXML.SetCurrentNode(mNode); }
    CursorRestorer(const CursorRestorer&) = delete;
    CursorRestorer& operator=(const CursorRestorer&) = delete;

private:
    OBXML& mXML;
    OBXMLNode mNode;
};

} // namespace

void OBXMLNodeReader::Read()
{
    CountProgress();
    ReadAttributes();
    ReadText();
    Apply();
    ReadChildren();
}

void OBXMLNodeReader::CountProgress()
{
    // Shared by the readers and never reset, so a step may begin in one document and end in the
    // next.
    static std::int64_t count = 0;
    if (++count % kProgressStep == 0) {
        const OBProgressMessages::OBIncrementProgressMessage message(kProgressStep, "");
        OBNotificationCenter::Instance().Dispatch(OBNotification(&message, nullptr));
    }
}

void OBXMLNodeReader::ReadChildren()
{
    const CursorRestorer restorer(mXML);
    if (!mXML.MoveToFirstChild())
        return;
    do {
        // Restored at the end of the loop body, before MoveToNextSibling looks for the sibling of
        // this child.
        const CursorRestorer childRestorer(mXML);
        if (const std::unique_ptr<OBXMLNodeReader> reader = mOwner.CreateNodeReader())
            reader->Read();
    } while (mXML.MoveToNextSibling());
}
