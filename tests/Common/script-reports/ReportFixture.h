// Tests of the reports: a script of three scenes in which JOHN and MARY speak in turn, with strong language and notes
// of two kinds, settings kept in memory, and a rich text for each report to write into.
#pragma once

#include "tests/support/TestPaths.h"
#include "tests/Common/OBScriptFixture.h"
#include "tests/Common/NoteDefinition.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/Common/ScriptParagraphs.h"

#include "Common/elements/OBElementList.h"
#include "Common/rich-text/OBRTText.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/notes/OBNoteMarker.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Core/Common/text-services/OBRangeSpec.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class ReportFixture : public OBScriptFixture {
protected:
    static constexpr std::int32_t kCallNote = 1;
    static constexpr std::int32_t kCutNote = 2;

    void SetUp() override
    {
        OBScriptFixture::SetUp();
        InstallMemoryPrefs();
        mScript->CompleteElements();
        Text().SetFrame({72, 72, 540, 720});
        mResult = std::make_unique<OBRTText>(nullptr, nullptr);
    }
    void TearDown() override
    {
        mResult.reset();
        RemoveMemoryPrefs();
        OBScriptFixture::TearDown();
    }

    OBSPText& Text() { return *mScript->GetText(); }
    OBRTText& Result() { return *mResult; }
    std::string ResultText() { return mResult->GetText(OBDocumentRangeSpec(), false, false); }

    void Fill(const ScriptParagraphList& paragraphs) { SetScriptParagraphs(*mScript, paragraphs); }
    void Define(std::int32_t id, const std::string& name, char marker) { DefineNote(Text(), id, name, marker); }
    // Notes go in from the last offset back, so that the earlier offsets stay where they were.
    void AddNote(std::int32_t offset, std::int32_t definitionID, char marker, const std::string& text)
    {
        OBScriptNote note(definitionID, marker);
        OBTxeText content(nullptr, nullptr);
        content.InsertString(text, OBRangeSpec(0));
        note.SetText(content);
        Text().InsertEmbeddedRef(note, offset);
    }
    std::int32_t OffsetOf(const std::string& text)
    {
        return static_cast<std::int32_t>(Text().GetText(OBDocumentRangeSpec(), false, false).find(text));
    }

    // Three scenes, the first two at one location; MARY's cues written three ways.
    void FillScript()
    {
        Fill({{OBElement::kSceneHeading, "INT. KITCHEN - DAY"},
              {OBElement::kAction, "John pours coffee. Damn!"},
              {OBElement::kCharacter, "JOHN"},
              {OBElement::kDialogue, "Morning. DAMN, it is cold."},
              {OBElement::kCharacter, "MARY (CONT'D)"},
              {OBElement::kDialogue, "Is it? The damnation of mornings."},
              {OBElement::kCharacter, "JOHN"},
              {OBElement::kParenthetical, "(quietly)"},
              {OBElement::kDialogue, "Yes."},
              {OBElement::kCharacter, "Mary"},
              {OBElement::kDialogue, "Fine. Shit."},
              {OBElement::kSceneHeading, "EXT. KITCHEN - NIGHT"},
              {OBElement::kAction, "Stars."},
              {OBElement::kCharacter, "JOHN"},
              {OBElement::kDialogue, "Look up."},
              {OBElement::kAction, "He waits."},
              {OBElement::kDialogue, "Still there."},
              {OBElement::kSceneHeading, "INT. HALL - NIGHT"},
              {OBElement::kCharacter, "MARY"},
              {OBElement::kDialogue, "Goodnight."}});
        Define(kCallNote, "Call", 'C');
        Define(kCutNote, "Cut", 'X');
        AddNote(OffsetOf("Goodnight"), kCallNote, 'C', "Ring the hall.");
        AddNote(OffsetOf("Stars"), kCutNote, 'X', "Lose the stars.");
        AddNote(OffsetOf("Fine."), kCallNote, 'C', "Louder?");
        AddNote(OffsetOf("John pours"), kCallNote, 'C', "Check the cups.");
    }

    // Runs the report of the kind over the script, as the report command does.
    void RunReport(std::int32_t kind, OBReportPrefs& prefs, const std::string& documentName = "Pilot.obx")
    {
        OBReportImp::Create(kind, Text(), Result(), prefs, documentName)->Run();
    }

    // The text of an entry of "Ombrel".
    static std::string S(std::int32_t index) { return OBReportImp::OmbrelString(index); }

    static std::string Expected(const std::string& name)
    {
        std::ifstream file(TestPaths::DataFolder() + "/reports/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    std::unique_ptr<OBRTText> mResult;
};
