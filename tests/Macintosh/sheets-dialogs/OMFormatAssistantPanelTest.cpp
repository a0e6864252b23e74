// The format assistant's panel over the program's new script, driven through its buttons and switches.
#include "Macintosh/sheets-dialogs/OMFormatAssistantPanel.h"

#include "Common/script-document/OBFormatAssistantFactory.h"
#include "Macintosh/app/OMAppDelegate.h"
#include "Macintosh/sheets-dialogs/OMFormatAssistantFactory.h"
#include "platform/toolbox/Controls.h"
#include "platform/framework/LCommander.h"
#include "tests/Macintosh/palettes/FindScriptFixture.h"

#include <QAbstractButton>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using Panel = OMFormatAssistantPanel;

// A script with a cue spoken twice in a row (no correction offered) and an action that starts with spaces (one is).
class OMFormatAssistantPanelTest : public FindScriptFixture {
protected:
    OMFormatAssistantPanelTest()
    {
        SetScriptParagraphs(mScript->GetScript(), {{OBElement::kAction, "Rain."},
                                                   {OBElement::kCharacter, "MARY"},
                                                   {OBElement::kDialogue, "Hi."},
                                                   {OBElement::kCharacter, "MARY"},
                                                   {OBElement::kDialogue, "Again."},
                                                   {OBElement::kAction, "  Wind."}});
        Text().SetSelection(OBRangeSpec(0), 0);
        mDelegate.UpdateActiveDocument();
    }
    ~OMFormatAssistantPanelTest() override
    {
        // The switches are the user's preferences: every test leaves them on.
        for (std::size_t rule = 0; rule < OMFormatAsstController::kRuleNames.size(); ++rule)
            OMFormatAsstController().SetRule(rule, true);
    }

    // Opened from the Script menu and given the keys, as a click on it does.
    Panel* OpenPanel()
    {
        if (LCommander::GetTarget() != nullptr)
            LCommander::GetTarget()->ProcessCommand(kCmdFormatAssistant);
        Panel* panel = static_cast<OMFormatAssistantFactory&>(OBFormatAssistantFactory::Get()).GetPanel();
        if (panel != nullptr)
            panel->Activated();
        return panel;
    }
    // What the program's entry makes before it starts: it names the active document to the panels.
    OMAppDelegate mDelegate;

    static ControlRef Control(Panel& panel, SInt32 id) { return panel.GetControl(id).GetControlRef(); }
    static void Click(Panel& panel, SInt32 id) { dynamic_cast<QAbstractButton*>(Control(panel, id))->click(); }
    static bool Enabled(Panel& panel, SInt32 id) { return IsControlEnabled(Control(panel, id)); }
    static std::string Label(Panel& panel, SInt32 id)
    {
        return dynamic_cast<QLabel*>(Control(panel, id))->text().toStdString();
    }
};

TEST_F(OMFormatAssistantPanelTest, NextShowsEachProblemFixCorrectsAndAProblemWithoutCorrectionDisablesFix)
{
    ASSERT_NE(mScript, nullptr);
    Panel* opened = OpenPanel();
    ASSERT_NE(opened, nullptr);
    Panel& panel = *opened;
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_TRUE(Enabled(panel, Panel::kNextID));
    EXPECT_FALSE(Enabled(panel, Panel::kFixID));

    // The second cue of MARY: a problem no fix corrects.
    Click(panel, Panel::kNextID);
    EXPECT_FALSE(Label(panel, Panel::kViolationID).empty());
    EXPECT_TRUE(panel.GetController().HasError());
    EXPECT_FALSE(Enabled(panel, Panel::kFixID));
    EXPECT_TRUE(Enabled(panel, Panel::kIgnoreID));
    EXPECT_TRUE(Enabled(panel, Panel::kNextID));

    // Ignored, the walk goes on to the spaces, which Fix removes.
    Click(panel, Panel::kIgnoreID);
    EXPECT_FALSE(Label(panel, Panel::kCorrectionID).empty());
    EXPECT_TRUE(Enabled(panel, Panel::kFixID));
    Click(panel, Panel::kFixID);
    EXPECT_EQ(All().find("  Wind."), std::string::npos) << All();

    // Nothing is left: Next goes off, until a rule is turned back on.
    EXPECT_FALSE(panel.GetController().HasError());
    EXPECT_FALSE(Enabled(panel, Panel::kNextID));
    EXPECT_FALSE(Enabled(panel, Panel::kIgnoreID));
    const SInt32 emptyRule = Panel::kFirstRuleID + 1;
    Click(panel, emptyRule);
    EXPECT_FALSE(panel.GetController().IsRuleOn(1));
    EXPECT_FALSE(Enabled(panel, Panel::kNextID));
    Click(panel, emptyRule);
    EXPECT_TRUE(Enabled(panel, Panel::kNextID));

    // Losing the keys empties the panel.
    panel.Deactivated();
    EXPECT_EQ(Label(panel, Panel::kViolationID), "");
    EXPECT_FALSE(Enabled(panel, Panel::kNextID));
}

TEST_F(OMFormatAssistantPanelTest, TheSwitchesStartOnAndAreKeptForTheNextRun)
{
    ASSERT_NE(mScript, nullptr);
    Panel* opened = OpenPanel();
    ASSERT_NE(opened, nullptr);
    Panel& panel = *opened;
    for (std::size_t rule = 0; rule < OMFormatAsstController::kRuleNames.size(); ++rule)
        EXPECT_EQ(GetControl32BitValue(Control(panel, Panel::kFirstRuleID + static_cast<SInt32>(rule))), 1);
    Click(panel, Panel::kFirstRuleID + 3);
    EXPECT_FALSE(OMFormatAsstController().IsRuleOn(3));
    EXPECT_TRUE(OMFormatAsstController().IsRuleOn(2));

    // Without its rule the repeated cue is no problem any more.
    Click(panel, Panel::kFirstRuleID);
    Click(panel, Panel::kNextID);
    EXPECT_FALSE(panel.GetController().HasError());
}

TEST_F(OMFormatAssistantPanelTest, WithoutADocumentTheTextsAreEmptyAndNothingActs)
{
    ASSERT_NE(mScript, nullptr);
    const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
    for (OBDocument* document : open)
        document->Close();
    RunLoop::Instance().RunUntilIdle();
    mScript = nullptr;
    mDelegate.UpdateActiveDocument();
    Panel& panel = *[this] {
        OBFormatAssistantFactory::Get().ShowPanel();
        return static_cast<OMFormatAssistantFactory&>(OBFormatAssistantFactory::Get()).GetPanel();
    }();
    panel.Activated();
    EXPECT_FALSE(panel.GetController().HasProofreader());
    EXPECT_EQ(Label(panel, Panel::kViolationID), "");
    EXPECT_FALSE(Enabled(panel, Panel::kNextID));
    panel.GetController().Next();
    EXPECT_EQ(panel.GetController().GetViolation(), "");
}

} // namespace
