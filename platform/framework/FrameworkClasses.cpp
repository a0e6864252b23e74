/*
 * Fills the class registry with pairs of a four-character identifier and a function that creates
 * the matching object from a stream. Plain panes and views have creation functions of their own,
 * while the other classes share one template, instantiated for each class. The whole table is set
 * up by a single call.
 */
#include "platform/framework/FrameworkClasses.h"

#include "platform/framework/LBevelButton.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LDialogBox.h"
#include "platform/framework/LMultiPanelView.h"
#include "platform/framework/LPlaceHolder.h"
#include "platform/framework/LRadioGroupView.h"
#include "platform/framework/LScrollBar.h"
#include "platform/framework/URegistrar.h"

void RegisterFrameworkClasses()
{
    URegistrar::RegisterClass(FourCC("pane"), &CreatePaneFromStream);
    URegistrar::RegisterClass(FourCC("view"), &CreateViewFromStream);
    // The template argument alone decides which class an identifier yields, so the two must be
    // changed together.
    URegistrar::RegisterClass(FourCC("plac"), &CreateFromStream<LPlaceHolder>);
    URegistrar::RegisterClass(FourCC("mpvw"), &CreateFromStream<LMultiPanelView>);
    URegistrar::RegisterClass(FourCC("push"), &CreateFromStream<LStdButton>);
    URegistrar::RegisterClass(FourCC("stxt"), &CreateFromStream<LStaticText>);
    URegistrar::RegisterClass(FourCC("etxt"), &CreateFromStream<LEditText>);
    URegistrar::RegisterClass(FourCC("larr"), &CreateFromStream<LLittleArrows>);
    URegistrar::RegisterClass(FourCC("ednm"), &CreateFromStream<LEditNumber>);
    URegistrar::RegisterClass(FourCC("cbox"), &CreateFromStream<LCheckBox>);
    URegistrar::RegisterClass(FourCC("rdbt"), &CreateFromStream<LRadioButton>);
    URegistrar::RegisterClass(FourCC("rgpv"), &CreateFromStream<LRadioGroupView>);
    URegistrar::RegisterClass(FourCC("sbar"), &CreateFromStream<LScrollBar>);
    URegistrar::RegisterClass(FourCC("popb"), &CreateFromStream<LPopupButton>);
    URegistrar::RegisterClass(FourCC("bbut"), &CreateFromStream<LBevelButton>);
    URegistrar::RegisterClass(FourCC("cbbt"), &CreateFromStream<LCmdBevelButton>);
    URegistrar::RegisterClass(FourCC("cswt"), &CreateFromStream<LColorSwatch>);
    URegistrar::RegisterClass(FourCC("tabs"), &CreateFromStream<LTabsControl>);
    // Close to the placeholder's identifier, "plac", but a different class; swapping the two would
    // create the wrong object.
    URegistrar::RegisterClass(FourCC("plcd"), &CreateFromStream<LPlacard>);
    URegistrar::RegisterClass(FourCC("dlog"), &CreateFromStream<LDialogBox>);
}
