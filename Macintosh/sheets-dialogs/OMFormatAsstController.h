// The format assistant panel's values and actions: the problem the proofreader found in the active script and its
// correction, whether Next, Fix and Ignore can act, and the five rule switches, which the preferences keep. A new
// proofreader starts each time the panel takes the keys, so problems ignored before count again.
#pragma once

#include "Common/proofreading/OBProofreader.h"
#include "Core/Macintosh/base/OMKeyObservable.h"

#include <array>
#include <memory>
#include <string>

class OMFormatAsstController : public OMKeyObservable {
public:
    static constexpr const char* kViolation = "violation";
    static constexpr const char* kCorrection = "correction";
    static constexpr const char* kHasError = "hasError";
    static constexpr const char* kCanNext = "canNext";
    static constexpr const char* kCanFix = "canFix";
    // The switches in the panel's order; each name is also the rule's preference key after kRulesPrefix.
    static constexpr std::array<const char*, 5> kRuleNames{"noInitialSpace", "noEmptyElement", "charHaveDlg",
                                                           "noConsecDlg", "charPrecedeDlg"};
    static constexpr const char* kRulesPrefix = "Format Assistant Rule ";

    // The switches as last kept; all on at first use.
    OMFormatAsstController();
    ~OMFormatAsstController() override;

    const std::string& GetViolation() const { return mViolation; }
    const std::string& GetCorrection() const { return mCorrection; }
    bool HasError() const { return mHasError; }
    bool CanNext() const { return mCanNext; }
    bool CanFix() const { return mCanFix; }
    bool IsRuleOn(std::size_t rule) const { return mRules[rule]; }
    bool HasProofreader() const { return mProofreader != nullptr; }

    // Kept at once; turning a rule on lets the user search again.
    void SetRule(std::size_t rule, bool on);
    // A new proofreader for the active script, none without one; the texts are cleared.
    void Reload();
    // Losing the keys empties the panel.
    void ResignKey();
    // Each does nothing without a proofreader.
    void Next();
    void Fix();
    void Ignore();
    void ShowOptions();

private:
    void UpdateRules();
    void SetText(const char* key, std::string& field, const std::string& text);
    void SetFlag(const char* key, bool& field, bool value);

    std::unique_ptr<OBProofreader> mProofreader;
    std::array<bool, kRuleNames.size()> mRules{};
    std::string mViolation;
    std::string mCorrection;
    bool mHasError = false;
    bool mCanNext = false;
    bool mCanFix = false;
};
