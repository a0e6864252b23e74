// The program as it starts, with a new script in front: "bob" once in the dialogue and twice in the action
// ("bob waits. bob sits.", "MARY", "Hi bob."), the caret at its start.
#pragma once

#include "Common/elements/OBElement.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Macintosh/MenusApp.h"
#include "tests/support/ProbingResponder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FindScriptFixture : public testing::Test {
protected:
    FindScriptFixture()
    {
        // The start of the program step by step, then a New command. Each idle run lets queued
        // work finish before the next step relies on it.
        mApp.MakeMenuBar();
        mApp.Initialize();
        mApp.RunUntilIdle();
        mApp.ObeyCommand(kCmdNew, nullptr);
        mApp.RunUntilIdle();
        // There is no break, so with several scripts open the last one in the list is the one the
        // tests use.
        for (OBDocument* document : OBDocument::GetDocumentList())
            if (auto* script = dynamic_cast<OBSPDocument*>(document))
                mScript = script;
        SetScriptParagraphs(mScript->GetScript(), {{OBElement::kAction, "bob waits. bob sits."},
                                                   {OBElement::kCharacter, "MARY"},
                                                   {OBElement::kDialogue, "Hi bob."}});
        Text().SetSelection(OBRangeSpec(0), 0);
        mScript->Clear();
        // The text was changed without any command, so the notification is posted by hand to make
        // its listeners look at the script again.
        OBNotificationCenter::Instance().Post("Active Document Changed", nullptr);
    }
    ~FindScriptFixture() override
    {
        // A copy, since closing a document can change the list being walked.
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        // The program is a member and is destroyed only after this body, so the queue empties
        // while it still exists.
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
    }

    OBSPText& Text() { return *mScript->GetSPText(); }
    std::string All() { return Text().GetText(gDocumentRangeSpec, false, false); }

    ProbingResponder mUser;
    MenusApp mApp;
    OBSPDocument* mScript = nullptr;
};
