// What a copy puts on the clipboard: its kind, which a reader learns first to know what to make, the copied text and
// how the copied range sat in its source.
#pragma once

#include "Core/Common/strings/OBFourCharCode.h"
#include "Core/Common/streams/OBStreamObject.h"
#include "TxeText/Common/clipboard/OBSmartCopyPasteState.h"

#include <cstdint>
#include <memory>

class OBTxeText;

class OBTxeScrapBase : public OBStreamObject {
public:
    static constexpr std::uint32_t kTextKind = 1;
    static constexpr std::uint32_t kScreenplayKind = 2;

    OBTxeScrapBase();
    ~OBTxeScrapBase() override;

    std::uint32_t Kind() const { return mKind; }
    void SetKind(const OBFourCharCode& kind) { mKind = kind.GetOSType(); }
    // Null until filled or read.
    OBTxeText* Text() const { return mText.get(); }
    void SetText(std::unique_ptr<OBTxeText> text);
    // The text, which the scrap no longer holds.
    std::unique_ptr<OBTxeText> TakeText() { return std::move(mText); }
    OBSmartCopyPasteState SmartPasteState() const { return mState; }
    void SetSmartPasteState(const OBSmartCopyPasteState& state) { mState = state; }
    bool SmartPasteOption2() const { return mState.StartsParagraph(); }
    bool SmartPasteOption3() const { return mState.EndsParagraph(); }
    bool SmartPasteOption6() const { return mState.StartsWithReturn(); }
    bool SmartPasteOption7() const { return mState.EndsWithReturn(); }
    bool SmartPasteOption8() const { return mState.HoldsSentence(); }
    // The trailing mark was taken off the text.
    void ClearSmartPasteOption7() { mState.SetEndsWithReturn(false); }

    // The kind alone, as 4 bytes.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

private:
    std::uint32_t mKind = kTextKind;
    OBSmartCopyPasteState mState;
    std::unique_ptr<OBTxeText> mText;
};
