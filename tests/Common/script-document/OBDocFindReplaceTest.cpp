/*
 * Searches a small script and a title page through the find object, with scripted answers to the
 * question asked at the end of the text. The fixture lays out four paragraphs and a set in which
 * only Dialogue is chosen. A search first updates the excluded elements, then begins, then finds
 * step by step, with each match read back from the selection.
 */
#include "Common/rich-text/OBRTText.h"
#include "Common/script-document/OBDocFindReplace.h"

#include "Common/elements/OBElement.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/values/OBSet.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResource.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/support/ScriptedResponder.h"

#include <string>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;

class OBDocFindReplaceTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        OBScript& script = mDocument->GetScript();
        Text().InsertText("Rain falls.\rBOB\rRain again.\rRain stops.", gDocumentRangeSpec, false, false);
        const std::int32_t types[] = {OBElement::kAction, OBElement::kCharacter, OBElement::kDialogue,
                                      OBElement::kAction};
        // Each start is the length of the paragraphs before it with their returns: 11 + 1 = 12,
        // then 3 + 1 more is 16, then 11 + 1 more is 28.
        const std::int32_t starts[] = {0, 12, 16, 28};
        for (std::size_t index = 0; index < 4; ++index)
            script.SetElementOfRange(*script.GetElements().FindByType(types[index]), OBRangeSpec(starts[index]),
                                     true);
        // Each element gets an entry, on for Dialogue and off for the others.
        for (const OBElement& element : script.GetElements().GetElements())
            mChosen.SetOn(element.GetName(), element.GetName() == "Dialogue");
    }
    OBSPText& Text() { return *mDocument->GetSPText(); }
    // Where each find selected, until one found nothing.
    std::vector<std::int32_t> FindAll(OBDocFindReplace& find, const std::string& pattern)
    {
        std::vector<std::int32_t> found;
        find.UpdateExcludedElements();
        find.BeginSearch();
        // The limit of 8 ends the loop should a search that may wrap keep coming round to the same
        // words.
        while (find.FindNext(pattern, OBMatchCase::No, OBWholeWord::No, OBSearchDirection::Forward,
                             OBWrapAround::Allowed) &&
               found.size() < 8)
            found.push_back(Text().RangeOf(gSelectionRangeSpec).mStart);
        return found;
    }

    ScriptedResponder mResponder;
    OBSet mChosen;
};

TEST_F(OBDocFindReplaceTest, WithOnlyDialogueChosenAWordIsFoundInDialogueOnly)
{
    OBDocFindReplace find(&Text(), &mChosen);
    Text().SetSelection(OBRangeSpec(0), 0);
    // The word stands at 0, 16 and 28, but only 16 is dialogue. The question comes after that
    // match, and Cancel ends the search.
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    EXPECT_EQ(FindAll(find, "rain"), std::vector<std::int32_t>{16});
    EXPECT_EQ(mResponder.LastAsked().mMessage, OBStringResource(176).GetString());
}

TEST_F(OBDocFindReplaceTest, ReachingTheEndAsksAndOnlyTheSecondButtonGoesOnFromTheStart)
{
    // Every element counts when the script's own set has chosen none.
    OBDocFindReplace find(&Text(), nullptr);
    const auto findNext = [&] {
        return find.FindNext("rain", OBMatchCase::No, OBWholeWord::No, OBSearchDirection::Forward,
                             OBWrapAround::Allowed);
    };
    // Position 17 is just inside "Rain again.", so the match at 16 is already behind and 28 is the
    // first one found.
    Text().SetSelection(OBRangeSpec(17), 0);
    find.UpdateExcludedElements();
    find.BeginSearch();
    ASSERT_TRUE(findNext());
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec).mStart, 28);
    // OK goes on from the start of the text, where the match at 0 is waiting.
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    ASSERT_TRUE(findNext());
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec).mStart, 0);

    Text().SetSelection(OBRangeSpec(30), 0);
    // Begins anew from 30, past the last match, so the first find already reaches the end and
    // asks.
    find.BeginSearch();
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    EXPECT_FALSE(findNext());
    // One question for each of the two searches that ran out of text.
    EXPECT_EQ(mResponder.Asked().size(), 2u);
}

TEST_F(OBDocFindReplaceTest, ATextThatIsNotAScriptsIsSearchedWithoutAFilter)
{
    OBRTText& titlePage = mDocument->GetTitlePage();
    OBDocFindReplace find(&titlePage, &mChosen);
    titlePage.SetSelection(OBRangeSpec(0), 0);
    // The set with only Dialogue chosen must not matter here, as the title page is no script.
    // Wrapping is off, so no answer is scripted.
    find.UpdateExcludedElements();
    find.BeginSearch();
    EXPECT_TRUE(find.FindNext("Name of Project", OBMatchCase::No, OBWholeWord::No, OBSearchDirection::Forward,
                              OBWrapAround::Never));
}

} // namespace
