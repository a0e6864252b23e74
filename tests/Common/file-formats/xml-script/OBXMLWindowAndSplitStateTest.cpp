// The WindowState and SplitState sections: what a document's window and its split view are given from a file, and
// what they write.
#include "tests/Common/OBScriptFixture.h"
#include "tests/Core/Common/OBDocumentFakes.h"

#include "Common/script-text/scenes/OBIndexCardPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Common/split-view/OBSplitViewHost.h"
#include "Common/file-formats/OBXMLDocumentFactory.h"

#include <array>
#include <memory>
#include <optional>
#include <cctype>
#include <string>

namespace {

// Keeps the window state it is given.
class WindowPlatform : public FakePlatformDocument {
public:
    OBWindowState GetWindowState() const override { return mState; }
    void SetWindowState(const OBWindowState& state) override { mApplied = state; }

    // Kept apart from mApplied: saving reads this one, loading writes the other, so a test can
    // tell a state that was applied from one it set up itself.
    OBWindowState mState;
    // Empty until SetWindowState is called, which is how a test sees that a load applied nothing
    // at all.
    std::optional<OBWindowState> mApplied;
};

// A window's split view that takes only valid states, as a window does.
class RecordingHost : public OBSplitViewHost {
public:
    // The defaults, type 0 and mode -1, differ from what the tests expect of a panel that was set,
    // so a panel SetPanel never reached shows up, even where mode 0 is expected.
    struct Panel {
        std::uint16_t type = 0;
        std::int32_t mode = -1;
    };

    bool HasWindow() const override { return true; }
    OBSplitViewState GetSplitViewState() const override { return mState; }
    void SetSplitViewState(const OBSplitViewState& state) override
    {
        // An invalid state is dropped and the earlier one stays. The split tests rely on this:
        // after the reset to one panel, a split that is refused leaves that single panel in place.
        if (state.IsValid())
            mState = state;
    }
    void SetPanel(OBPanel which, std::uint16_t type, std::int32_t mode) override { At(mPanels, which) = {type, mode}; }
    void SetActivePanel(OBPanel which) override { mActive = which; }
    OBOutlinePanelOptions GetOutlineOptions(OBPanel which) const override { return At(mOutlines, which); }
    void SetOutlineOptions(OBPanel which, const OBOutlinePanelOptions& options) override
    {
        At(mOutlines, which) = options;
    }

    // Panels are numbered from 1, so the first is at index 0 and the second at index 1. The index
    // is not checked, so only those two values may be passed.
    template <class T> static T& At(std::array<T, 2>& pair, OBPanel which) { return pair[static_cast<int>(which) - 1]; }
    template <class T> static const T& At(const std::array<T, 2>& pair, OBPanel which)
    {
        return pair[static_cast<int>(which) - 1];
    }

    OBSplitViewState mState;
    std::array<Panel, 2> mPanels{};
    std::array<OBOutlinePanelOptions, 2> mOutlines{};
    // Stays empty when no panel is made active, which differs from the first panel being chosen.
    std::optional<OBPanel> mActive;
};

// Saves and loads through the document factory, with the window replaced by mPlatform and the
// split view by the host each test passes in.
class OBXMLWindowAndSplitStateTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mDocument.Initialize(&mPlatform);
    }

    // Reading and writing get the same parts; only the host varies. A null host stands for a
    // document with no split view.
    OBXMLDocumentParts Parts(OBSplitViewHost* host)
    {
        return {&mDocument, nullptr, nullptr, mScript.get(), nullptr, false, host};
    }
    // Wraps the body in the root element of a script document, so a test gives only the section it
    // is about. An empty body is a file without that section.
    void Load(const std::string& body, OBSplitViewHost* host)
    {
        OBXMLDocumentFactory::Instance()
            .CreateFromBytes(R"(<Ombrel Version="1" DocumentType="Script" Template="No">)" + body + "</Ombrel>")
            ->ReadInto(Parts(host), "Test");
    }
    // Without the line breaks and indents between elements.
    std::string Saved(OBSplitViewHost* host)
    {
        const std::string saved = OBXMLDocumentFactory::Instance().CreateFor(Parts(host))->SaveToBytes();
        std::string compact;
        // A skipped character is not added, so compact still ends in '>' and the whole run of
        // white space after a tag goes: ">\n  <" becomes "><". Spaces inside tags stay. The cast
        // is needed because isspace is undefined for negative char values.
        for (const char character : saved)
            if (!(std::isspace(static_cast<unsigned char>(character)) && !compact.empty() && compact.back() == '>'))
                compact += character;
        return compact;
    }
    // The element as written, up to its closing tag or the end of the empty element.
    static std::string Section(const std::string& saved, const std::string& name)
    {
        const std::size_t start = saved.find("<" + name);
        const std::size_t close = saved.find("</" + name + ">", start);
        // With a closing tag, the end is past "</", the name and ">", hence the 3; without one, it
        // is past the first "/>". If the element is missing, this sum wraps round, but the next
        // line returns an empty string before using it.
        const std::size_t end = close == std::string::npos ? saved.find("/>", start) + 2 : close + name.size() + 3;
        return start == std::string::npos ? std::string() : saved.substr(start, end - start);
    }

    OBIndexCardPrefs& Cards() { return mScript->GetText()->Data().Data().mIndexCardPrefs; }

    // Declared before mDocument, which is given its address in SetUp, so that it is destroyed
    // after it.
    WindowPlatform mPlatform;
    PlainDocument mDocument;
};

TEST_F(OBXMLWindowAndSplitStateTest, AWindowStateAppliesNoNegativeEdgeAndNothingOfNoSize)
{
    // Empty bounds mean that SetWindowState must not be called; mode is then not compared.
    struct Case {
        std::string element;
        std::optional<OBGenericRect<int>> bounds;
        std::int32_t mode;
    };
    for (const Case& c : {
             // The left edge is raised to 0 before the width is added, so the right edge is 600
             // and not 580. The bottom is 40 + 700 = 740. Mode names are case-sensitive:
             // "minimized" gives 0, as a missing mode does.
             Case{R"(<WindowState Left="-20" Top="40" Width="600" Height="700" Mode="Maximized"/>)",
                  OBGenericRect<int>(0, 40, 600, 740), 1},
             Case{R"(<WindowState Left="5" Top="6" Width="300" Height="200"/>)", OBGenericRect<int>(5, 6, 305, 206), 0},
             Case{R"(<WindowState Left="5" Top="6" Width="300" Height="200" Mode="minimized"/>)",
                  OBGenericRect<int>(5, 6, 305, 206), 0},
             Case{R"(<WindowState Left="5" Top="6" Width="0" Height="200" Mode="Minimized"/>)", std::nullopt, 0},
             Case{R"(<WindowState Left="5" Top="6" Height="200"/>)", std::nullopt, 0},
             Case{"", std::nullopt, 0},
         }) {
        // One platform serves all cases, so a state left by the case before would hide a load that
        // applied nothing.
        mPlatform.mApplied.reset();
        Load(c.element, nullptr);
        ASSERT_EQ(mPlatform.mApplied.has_value(), c.bounds.has_value()) << c.element;
        if (!c.bounds)
            continue;
        EXPECT_EQ(mPlatform.mApplied->mBounds, *c.bounds) << c.element;
        EXPECT_EQ(mPlatform.mApplied->mMode, c.mode) << c.element;
        EXPECT_TRUE(mPlatform.mApplied->mVisible);
    }
}

TEST_F(OBXMLWindowAndSplitStateTest, AWindowStateIsWrittenAsItsEdgesSizeAndMode)
{
    // The bounds are edges, while the file holds sizes: 110 - 10 gives Width 100 and 220 - 20
    // gives Height 200.
    mPlatform.mState = OBWindowState(2, {10, 20, 110, 220}, true);
    EXPECT_EQ(Section(Saved(nullptr), "WindowState"),
              R"(<WindowState Left="10" Top="20" Width="100" Height="200" Mode="Minimized"/>)");
    // A state with no size is still written, though reading such an element applies nothing.
    mPlatform.mState = OBWindowState();
    EXPECT_EQ(Section(Saved(nullptr), "WindowState"),
              R"(<WindowState Left="0" Top="0" Width="0" Height="0" Mode="Normal"/>)");
}

TEST_F(OBXMLWindowAndSplitStateTest, TheWindowIsResetToOneScriptPanelThenTakesTheSplitItAccepts)
{
    struct Case {
        std::string element;
        OBSplitViewState state;
        std::optional<OBPanel> active;
    };
    // The arguments are splitter position, split mode, first and second panel type, active panel,
    // then first and second panel mode. This is one script panel, type 1, with no split.
    const OBSplitViewState single(0, 0, 1, 0, 1, 0, 0);
    // A vertical split without a position leaves the single panel, yet its active panel is still
    // passed on. An active panel of 7 falls back to the first. Where SplitState has no child
    // elements, no panel is made active; even an unknown child such as Foo is enough for that.
    for (const Case& c : {
             Case{"", single, std::nullopt},
             Case{R"(<SplitState SplitMode="Vertical" SplitterPosition="300"><ScriptPanel/></SplitState>)",
                  {300, 2, 1, 1, 1, 0, 0}, OBPanel::kFirst},
             Case{R"(<SplitState SplitMode="Vertical" ActivePanel="2"><ScriptPanel/></SplitState>)", single,
                  OBPanel::kSecond},
             Case{R"(<SplitState SplitMode="Horizontal" SplitterPosition="-3"/>)", single, std::nullopt},
             Case{R"(<SplitState ActivePanel="7"><Foo/></SplitState>)", single, OBPanel::kFirst},
             Case{R"(<SplitState SplitMode="vertical" SplitterPosition="300" ActivePanel="2"/>)", single,
                  std::nullopt},
             Case{R"(<SplitState SplitMode="Horizontal" SplitterPosition="120" ActivePanel="2"><Foo/></SplitState>)",
                  {120, 1, 1, 1, 2, 0, 0}, OBPanel::kSecond},
         }) {
        RecordingHost host;
        // Starts from a split with other panels, so that the single state can only come from the
        // reset, even when the file has no SplitState.
        host.mState = OBSplitViewState(50, 1, 3, 5, 2, 1, 0);
        Load(c.element, &host);
        EXPECT_EQ(host.mState, c.state) << c.element;
        EXPECT_EQ(host.mActive, c.active) << c.element;
    }
}

TEST_F(OBXMLWindowAndSplitStateTest, PanelsTakeTheirKindModeAndOptionsAndFallBackOnWhatTheyLack)
{
    struct Case {
        std::string panels;
        RecordingHost::Panel first, second;
        std::uint32_t cardsAcross;
        std::string cardFont;
        std::int32_t cardSize;
    };
    // Unknown modes give 0, and a scene panel gets 0 whatever its mode says. Foo takes no panel's
    // place, and a third panel is ignored, or the second would have mode 1. A font that is unknown
    // or unnamed brings back the default font with its size 9, so the sizes 14 and 11 are not
    // used. CardsAcross 12 gives 2, not the 4 that the case before set.
    for (const Case& c : {
             Case{R"(<ScriptPanel DisplayMode="Speed"/><IndexCardPanel DisplayMode="Script" CardsAcross="4"/>)",
                  {1, 1}, {3, 1}, 4, "Courier Ombrel", 9},
             Case{R"(<ScriptPanel DisplayMode="Normal"/><IndexCardPanel DisplayMode="Cards" CardsAcross="12"/>)",
                  {1, 2}, {3, 0}, 2, "Courier Ombrel", 9},
             Case{R"(<IndexCardPanel DisplayMode="Summary"><FontSpec Font="No Such Font" Size="14"/></IndexCardPanel>)"
                  R"(<ScriptPanel DisplayMode="Fancy"/><ScriptPanel DisplayMode="Speed"/>)",
                  {3, 0}, {1, 0}, 2, "Courier Ombrel", 9},
             Case{R"(<Foo/><ScenePanel DisplayMode="Speed"/><IndexCardPanel><FontSpec Size="11"/></IndexCardPanel>)",
                  {5, 0}, {3, 0}, 2, "Courier Ombrel", 9},
         }) {
        RecordingHost host;
        Load(R"(<SplitState SplitMode="Vertical" SplitterPosition="200">)" + c.panels + "</SplitState>", &host);
        EXPECT_EQ(host.mPanels[0].type, c.first.type) << c.panels;
        EXPECT_EQ(host.mPanels[0].mode, c.first.mode) << c.panels;
        EXPECT_EQ(host.mPanels[1].type, c.second.type) << c.panels;
        EXPECT_EQ(host.mPanels[1].mode, c.second.mode) << c.panels;
        EXPECT_EQ(Cards().GetCardsAcross(), c.cardsAcross) << c.panels;
        EXPECT_EQ(Cards().GetCardFont().GetName(), c.cardFont) << c.panels;
        EXPECT_EQ(Cards().GetCardFont().GetSize(), c.cardSize) << c.panels;
    }
}

TEST_F(OBXMLWindowAndSplitStateTest, AScenePanelHidesOnlyWhatSaysNo)
{
    RecordingHost host;
    // Only the exact "No" hides a part: "no" leaves the action visible, and the summary, which has
    // no attribute, stays visible too.
    Load(R"(<SplitState><ScenePanel TitleVisible="No" ActionVisible="no"/></SplitState>)", &host);
    const OBOutlinePanelOptions& options = host.mOutlines[0];
    EXPECT_FALSE(options.titleVisible);
    EXPECT_TRUE(options.actionVisible);
    EXPECT_TRUE(options.summaryVisible);
}

TEST_F(OBXMLWindowAndSplitStateTest, ASplitWindowIsWrittenAndReadBackWithItsPanelsAndTheirOptions)
{
    RecordingHost written;
    // A horizontal split at 250, with index cards (3) in mode 1, "Script", first and a scene panel
    // (5) second and active.
    written.mState = OBSplitViewState(250, 1, 3, 5, 2, 1, 0);
    written.mOutlines[1] = {false, true, false};
    Cards().SetCardsAcross(5);
    const std::string saved = Saved(&written);
    EXPECT_NE(Section(saved, "SplitState")
                  .find(R"(<SplitState SplitMode="Horizontal" ActivePanel="2" SplitterPosition="250">)"
                        R"(<IndexCardPanel DisplayMode="Script" CardsAcross="5"><FontSpec Font=")" +
                        Cards().GetCardFont().GetName() + "\""),
              std::string::npos)
        << saved;

    RecordingHost read;
    // Changed after saving, so that the 5 expected below must come from the file and not from the
    // value set before.
    Cards().SetCardsAcross(3);
    OBXMLDocumentFactory::Instance().CreateFromBytes(saved)->ReadInto(Parts(&read), "Test");
    EXPECT_EQ(read.mState.GetSplitMode(), 1);
    EXPECT_EQ(read.mPanels[0].type, 3);
    EXPECT_EQ(read.mPanels[0].mode, 1);
    EXPECT_EQ(read.mPanels[1].type, 5);
    EXPECT_FALSE(read.mOutlines[1].actionVisible);
    EXPECT_TRUE(read.mOutlines[1].summaryVisible);
    EXPECT_FALSE(read.mOutlines[1].titleVisible);
    EXPECT_EQ(Cards().GetCardsAcross(), 5u);
    EXPECT_EQ(read.mActive, OBPanel::kSecond);
}

TEST_F(OBXMLWindowAndSplitStateTest, WithoutAWindowOneScriptPanelInPageViewIsWrittenAndAPanelOfAnotherKindAsAScriptPanel)
{
    EXPECT_NE(Saved(nullptr).find(R"(<SplitState SplitMode="None" ActivePanel="1" SplitterPosition="0">)"
                                  R"(<ScriptPanel DisplayMode="Page"><FontSpec )"),
              std::string::npos);

    // Panel type 2 with mode 7 is written as a script panel in "Normal", which reads back as type
    // 1 with mode 2, so neither number survives the round trip.
    RecordingHost odd;
    odd.mState = OBSplitViewState(0, 0, 2, 0, 1, 7, 0);
    const std::string saved = Saved(&odd);
    EXPECT_NE(saved.find(R"(<ScriptPanel DisplayMode="Normal">)"), std::string::npos);
    RecordingHost read;
    OBXMLDocumentFactory::Instance().CreateFromBytes(saved)->ReadInto(Parts(&read), "Test");
    EXPECT_EQ(read.mPanels[0].type, 1);
    EXPECT_EQ(read.mPanels[0].mode, 2);
}

} // namespace
