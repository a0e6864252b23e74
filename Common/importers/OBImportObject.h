// The base of every importer: a job that reads a foreign file into the text of a new document in steps under a
// progress window. What was imported before a cancel stays in the target.
#pragma once

#include "Core/Common/base/OBIncrementalActionTaker.h"

#include <cstdint>
#include <optional>
#include <string>

class OBIStream;
class OBSPText;
class OBTxeText;

class OBImportObject : public OBIncrementalActionTaker {
public:
    // The target and the stream are the caller's and must outlive the importer.
    OBImportObject(OBTxeText& target, OBIStream& input, std::string fileName);
    OBImportObject(const OBImportObject&) = delete;
    OBImportObject& operator=(const OBImportObject&) = delete;

    // 0 when the import finished, 2 when the user cancelled. The text is laid out once, when the run ends, with the
    // caret at its start; errors of the input are thrown.
    std::int32_t Run();
    // Every step at once, without a window: for callers that show no progress.
    void RunQuietly();

    OBIncrementalActionTaker& Self() override { return *this; }

protected:
    OBTxeText& Target() const { return mTarget; }
    // Null unless the target is a script's text.
    OBSPText* ScriptText() const { return mScriptText; }
    OBIStream& Input() const { return mInput; }

    // A paragraph of the element type (General when the script has none of that type) at the end of the script,
    // taught to smart type first. Text without a return runs on into the paragraph the next text ends.
    void AppendParagraph(std::int32_t elementType, const std::string& text);
    // The text without the control bytes a damaged or foreign file may hold (tabs and line ends stay): a saved
    // script cannot keep them, so left in they would lay the script out otherwise than it reopens.
    static std::string WithoutControlBytes(std::string text);
    // The paragraph holding the offset takes the script's first element of the type, else its first General one.
    void ApplyElementType(std::int32_t elementType, std::int32_t offset);

private:
    void PlaceCaretAtStart();
    // Gives the paragraph that text run on into its element.
    void FinishParagraph();

    OBTxeText& mTarget;
    OBSPText* mScriptText;
    OBIStream& mInput;
    std::string mFileName;
    // Text appended but not yet given its element: where it starts, and the element of its last piece.
    struct OpenParagraph {
        std::int32_t start;
        std::int32_t elementType;
    };
    std::optional<OpenParagraph> mOpenParagraph;
    // The script's last paragraph holds no soft return, so that setting its element splits nothing.
    bool mLastParagraphPlain;
};
