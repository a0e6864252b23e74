/*
 * Steps a proofreader through the active script and publishes what it finds. Reload makes the
 * proofreader, Next searches and sets the texts and flags, and Fix and Ignore deal with the
 * present problem and then continue with Next. Texts and flags change only through SetText and
 * SetFlag, which notify observers just when the value differs. Rule switches go to the preferences
 * at once and are handed to the proofreader again before each search.
 */
#include "Macintosh/sheets-dialogs/OMFormatAsstController.h"

#include "Common/proofreading/OBFormatAssistantOptionsDialog.h"
#include "Common/script-document/OBFormatAssistantFactory.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Macintosh/app/OMAppDelegate.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LCommander.h"

namespace {

std::string RuleKey(std::size_t rule)
{
    return std::string(OMFormatAsstController::kRulesPrefix) + OMFormatAsstController::kRuleNames[rule];
}

bool HasActiveScript()
{
    OBDisplayMgr* displays = OBDisplayMgr::Instance();
    return displays != nullptr && dynamic_cast<OBSPDocument*>(displays->GetActiveDocument()) != nullptr;
}

// While the panel has the keys its window names no pane of the script, and the proofreader works on the display in
// front: each step gives the keys back to the script's active pane, where the problem it selects then shows.
void TargetFrontScriptPane()
{
    auto* window = dynamic_cast<OMSPWindow*>(OMDisplayMgr::GetFrontDocumentWindow());
    OMTxeTextPP* pane = window != nullptr ? window->GetActiveTextView() : nullptr;
    if (pane != nullptr && LCommander::GetTarget() != pane)
        LCommander::SwitchTarget(pane);
}

} // namespace

OMFormatAsstController::OMFormatAsstController()
{
    const OBPreference preferences;
    for (std::size_t rule = 0; rule < mRules.size(); ++rule) {
        // This value stands when the preferences hold none for the rule, which is why all rules
        // start on.
        bool on = true;
        preferences.GetBool(RuleKey(rule), on);
        mRules[rule] = on;
    }
}

OMFormatAsstController::~OMFormatAsstController() = default;

void OMFormatAsstController::SetRule(std::size_t rule, bool on)
{
    if (rule >= mRules.size() || mRules[rule] == on)
        return;
    mRules[rule] = on;
    OBPreference().SetBool(RuleKey(rule), on);
    UpdateRules();
    // Next clears canNext when it finds no problem. A rule just turned on may find more, so
    // searching is allowed again; turning one off leaves the flag alone.
    if (on)
        SetFlag(kCanNext, mCanNext, true);
}

void OMFormatAsstController::UpdateRules()
{
    if (!mProofreader)
        return;
    // The indexes follow the order of kRuleNames, so reordering the names means reordering these
    // calls too.
    mProofreader->SetNoInitialSpace(mRules[0]);
    mProofreader->SetNoEmptyElement(mRules[1]);
    mProofreader->SetCharHaveDlg(mRules[2]);
    mProofreader->SetNoConsecDlg(mRules[3]);
    mProofreader->SetCharPrecedeDlg(mRules[4]);
}

void OMFormatAsstController::Reload()
{
    SetText(kViolation, mViolation, {});
    SetText(kCorrection, mCorrection, {});
    const OMAppDelegate* delegate = OMAppDelegate::Shared();
    if (delegate == nullptr || delegate->GetActiveDocument() == nullptr) {
        mProofreader.reset();
        SetFlag(kHasError, mHasError, false);
        SetFlag(kCanNext, mCanNext, false);
        SetFlag(kCanFix, mCanFix, false);
        return;
    }
    // Frees the old proofreader before the new one is built; the assignment alone would have both
    // alive for a moment.
    mProofreader.reset();
    mProofreader = std::make_unique<OBProofreader>(OBProofreader::Mode::Interactive);
    SetFlag(kHasError, mHasError, false);
    SetFlag(kCanFix, mCanFix, false);
    // An active document that is not a script still gets a proofreader, but Next stays off.
    SetFlag(kCanNext, mCanNext, HasActiveScript());
}

// The proofreader and canFix are left as they are; the next Reload resets both.
void OMFormatAsstController::ResignKey()
{
    SetText(kViolation, mViolation, {});
    SetText(kCorrection, mCorrection, {});
    SetFlag(kHasError, mHasError, false);
    SetFlag(kCanNext, mCanNext, false);
}

void OMFormatAsstController::Next()
{
    if (!mProofreader)
        return;
    TargetFrontScriptPane();
    UpdateRules();
    // The search must come first, since the fix text and the flags below describe the problem it
    // stopped at.
    SetText(kViolation, mViolation, mProofreader->FindNextProblem(OBProofreader::Direction::Forward));
    SetText(kCorrection, mCorrection, mProofreader->GetFixText());
    // Asked of the proofreader, not read from its texts, which a translation may make equal.
    const bool problem = mProofreader->IsStoppingProblem();
    // When the search stops at no problem, all three flags go false, and Next stays off until a
    // Reload or a rule being turned on.
    SetFlag(kCanFix, mCanFix, problem && mProofreader->HasFix());
    SetFlag(kHasError, mHasError, problem);
    SetFlag(kCanNext, mCanNext, problem);
}

void OMFormatAsstController::Fix()
{
    if (!mProofreader)
        return;
    TargetFrontScriptPane();
    // Without a fix for the present problem, this only moves on to the next one.
    if (mProofreader->HasFix())
        mProofreader->Fix();
    Next();
}

void OMFormatAsstController::Ignore()
{
    if (!mProofreader)
        return;
    TargetFrontScriptPane();
    mProofreader->Ignore();
    Next();
}

void OMFormatAsstController::ShowOptions()
{
    OBEditFormatAssistantOptions(OBFormatAssistantFactory::Get().MakeOptionsDialog());
}

void OMFormatAsstController::SetText(const char* key, std::string& field, const std::string& text)
{
    if (field != text)
        Change(key, [&] { field = text; });
}

void OMFormatAsstController::SetFlag(const char* key, bool& field, bool value)
{
    if (field != value)
        Change(key, [&] { field = value; });
}
