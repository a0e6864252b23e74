/*
 * Checks the text selection that tagging works on and the name list kept for the character search.
 * The selection tests set field, paragraph, start, length and text, call a trimming or clearing
 * method and read the getters back; the element text is set separately and must come through
 * unchanged. An observer hears which field was left when a new selection names a different one. In
 * the name test a flag hangs on an entry that is found whatever the case of the name.
 */
#include "tagging/model/ActionCharSearchListManager.h"
#include "tagging/model/CurrentSelectionData.h"
#include "tagging/model/CurrentSelectionObserver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class FieldsLeft : public CurrentSelectionObserver {
public:
    void SelectionDidLeaveField(std::int32_t field) override { left.push_back(field); }
    std::vector<std::int32_t> left;
};

} // namespace

TEST(CurrentSelectionData, CheckSelectionTrimsBlanksFullStopsAndCommasEachOnceInTurn)
{
    struct Case {
        std::string text;
        std::int32_t start;
        std::string trimmed;
        std::int32_t trimmedStart;
    };
    // The order is blanks, then one full stop, then one comma. "Lamp. " loses its blank and then
    // its stop, but "Lamp ." keeps the blank, which was not at the end when blanks were trimmed.
    // Two leading blanks move a start of 10 to 12. A selection of one character is left as it is,
    // while three blanks shrink to nothing and keep their start.
    for (const Case& c : {Case{"Lamp. ", 0, "Lamp", 0}, Case{"Lamp .", 0, "Lamp ", 0}, Case{"Lamp.,", 0, "Lamp.", 0},
                          Case{",Lamp", 0, ",Lamp", 0}, Case{"Lamp;", 0, "Lamp;", 0},
                          Case{"  old lamp", 10, "old lamp", 12},
                          Case{". ", 3, "", 3}, Case{"   ", 3, "", 3}, Case{" ", 3, " ", 3}, Case{".", 3, ".", 3},
                          Case{"Lamp\t", 0, "Lamp\t", 0}}) {
        CurrentSelectionData selection;
        selection.SetElementText("kept");
        selection.SetCurrentSelection(4, 9, c.start, static_cast<std::int32_t>(c.text.size()), c.text);
        selection.CheckSelection();
        EXPECT_EQ(selection.GetSelText(), c.trimmed) << "«" << c.text << "»";
        EXPECT_EQ(selection.GetSelLength(), static_cast<std::int32_t>(c.trimmed.size())) << "«" << c.text << "»";
        EXPECT_EQ(selection.GetSelStart(), c.trimmedStart) << "«" << c.text << "»";
        EXPECT_EQ(selection.GetElementText(), "kept");
        // Folds two checks into one number: field 4 and paragraph 9 give 409.
        EXPECT_EQ(selection.GetWhichField() * 100 + selection.GetParagraphID(), 409);
    }
}

TEST(CurrentSelectionData, ANewSelectionInAnotherFieldTellsTheObserverWhichFieldItLeft)
{
    FieldsLeft observer;
    CurrentSelectionData selection;
    selection.SetObserver(&observer);
    selection.SetElementText("Lamp");
    selection.SetCurrentSelection(0, 3, 1, 2, "am");
    selection.SetCurrentSelection(5, 8, 0, 4, "Lamp");
    selection.SetCurrentSelection(7, 9, 2, 1, "m");
    selection.SetCurrentSelection(7, 9, 0, 0, "");
    // A new selection starts at field 0, so the first call leaves nothing. Moving to 5 reports 0,
    // moving to 7 reports 5, and the second selection in field 7 reports nothing.
    EXPECT_EQ(observer.left, (std::vector<std::int32_t>{0, 5}));
    EXPECT_EQ(selection.GetWhichField(), 7);
    EXPECT_EQ(selection.GetElementText(), "Lamp");
    selection.SetClear();
    EXPECT_EQ(selection.GetWhichField() + selection.GetParagraphID() + selection.GetSelStart() +
                  selection.GetSelLength(),
              0);
    EXPECT_EQ(selection.GetSelText(), "");
    EXPECT_EQ(selection.GetElementText(), "Lamp");
}

TEST(ActionCharSearchListManager, ANameIsHeldOnceWhateverItsCaseAndInitClearsOnlyTheFlags)
{
    ActionCharSearchListManager names;
    EXPECT_EQ(names.Get("ANNA"), -1);
    EXPECT_FALSE(names.GetStatus("ANNA"));
    // Setting the flag of a name that is not held does not create an entry.
    names.SetStatus("ANNA", true);
    names.Insert("Anna");
    EXPECT_FALSE(names.GetStatus("ANNA")) << "no entry was made before the name came in";
    names.SetStatus("ANNA", true);
    names.Insert("anna");
    names.Insert("Bob");
    // A leading blank makes a different name, hence three entries.
    names.Insert(" Bob");
    ASSERT_EQ(names.List().size(), 3u);
    EXPECT_EQ(names.List()[0]->CharacterName, "Anna");
    EXPECT_TRUE(names.GetStatus("anna")) << "inserting again keeps the flag";
    names.Init();
    EXPECT_EQ(names.Get("ANNA"), 0);
    EXPECT_FALSE(names.GetStatus("Anna"));
    names.FreeList();
    EXPECT_EQ(names.Get("Bob"), -1);
}
