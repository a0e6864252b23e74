// The platform-neutral half of the header and footer sheet: editing copies of a text's header and footer with an
// undo history of their own, header fields inserted into the copy being edited, and the copies given back on OK.
#pragma once

#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/values/OBGenericRect.h"
#include "TxeText/Common/text/OBTextListener.h"

#include <cstdint>
#include <memory>

class OBHeaderMgr;
class OBTextInterface;
class OBTxeText;

class OBHeaderDialog : public OBUndoMgr, public OBUndoCmdHandler, public OBTextListener {
public:
    // The field kinds, 1 to 6, of the field buttons' messages 3 to 8.
    static constexpr std::int32_t kFirstFieldMessage = 3;
    static constexpr std::int32_t kFieldKinds = 6;
    static constexpr std::int32_t kFieldUndoGroup = 16;

    OBHeaderDialog();
    ~OBHeaderDialog() override;

    void TextChangedEvent(const OBTextEvent& event) override { OnTextEvent(event); }
    virtual void OnTextEvent(const OBTextEvent& event) = 0;
    // The copy being edited; null when neither is shown.
    virtual OBTxeText* GetCurrentText() = 0;
    OBTextInterface* GetCurrentTextInterface();
    virtual OBHeaderMgr& GetHeaderMgr() = 0;
    // The text the copies belong to takes them: it lays out again and its document is modified.
    virtual void HeaderTextsChanged() = 0;

    OBUndoVeto* GetUndoVeto() override { return nullptr; }
    OBUndoMgr* GetUndoMgr() override { return this; }

    OBTxeText* GetHeaderText() const { return mHeaderText.get(); }
    OBTxeText* GetFooterText() const { return mFooterText.get(); }

    // The field's type name; empty outside 1 to 6.
    static const char* FieldName(std::int32_t kind);

protected:
    // Copies of the stored header and footer, placed in the area.
    void Init(const OBGenericRect<int>& area);
    // A field of the kind at the current copy's selection, undone in one step; nothing without a current copy.
    void InsertHeaderField(std::int32_t kind);
    // The copies go to the header manager, which measures them anew.
    void ApplyTexts();

private:
    // The copy no longer reports to the dialog once the manager holds it.
    void Release(OBTxeText& text);

    std::unique_ptr<OBTxeText> mHeaderText;
    std::unique_ptr<OBTxeText> mFooterText;
};
