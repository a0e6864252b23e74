// The face of an editable styled text, through which code that does not know how a text is
// stored reads and changes it, always naming text by range spec.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/values/OBStyleSheetID.h"
#include "Core/Common/base/OBSubject.h"

#include <string>

class OBFontSpec;
class OBGraphics;
class OBIStream;
class OBKeyEvent;
class OBRangeSpec;
class OBTextPosition;

class OBTextInterface : public OBSubject {
public:
    // What the owning document handed to its text; null when none was set.
    virtual void* GetDocumentValue() = 0;
    virtual int TextLength() = 0;
    // One byte per character; the flags' meaning lies with the implementing text.
    virtual std::string GetText(const OBRangeSpec& spec, bool flag1, bool flag2) = 0;
    // Undoable; posts the text's change notifications.
    virtual void ReplaceText(const std::string& text, const OBRangeSpec& spec, bool flag1, bool flag2) = 0;
    // A space (32) at the text's length.
    virtual signed char CharAt(const int& offset) = 0;
    virtual void DeleteText(const OBRangeSpec& spec) = 0;
    virtual void SetSelection(const OBRangeSpec& spec) = 0;
    // An attribute's valid flag is set only where it is uniform over the range.
    virtual OBFontDesc GetFontDesc(const OBRangeSpec& spec) = 0;
    // Applies only the valid attributes.
    virtual void SetFontDesc(const OBFontDesc& desc, const OBRangeSpec& spec, bool flag) = 0;
    // Marks a range misspelt or clears the mark. Default: as a format that cannot be undone.
    virtual void SetSpellingMark(const OBRangeSpec& spec, bool misspelt);
    // Default: a description with no valid flag.
    virtual OBParagraphDesc GetParagraphDesc(const OBRangeSpec& spec);
    virtual void SetParagraphDesc(const OBParagraphDesc& desc, const OBRangeSpec& spec) = 0;
    virtual OBStyleSheetID GetStyleSheetID(const OBRangeSpec& spec) = 0;
    virtual void ApplyFontSpec(const OBFontSpec& spec, const OBRangeSpec& range) = 0;
    // The run attributes of the range's paragraphs.
    virtual void ClearAttributes(const OBRangeSpec& spec) = 0;
    // Drawing on the text's view.
    virtual OBGraphics GetGraphics() = 0;
    virtual OBGenericRange<int> GetRange(const OBRangeSpec& spec) = 0;
    virtual int GetOffset(const OBTextPosition& position) = 0;
    virtual void SetHighlight(const OBRangeSpec& spec, bool on) = 0;
    virtual void HighlightOperation() = 0;
    virtual void SetCaretState(int state, short phase) = 0;
    // Default: an empty rectangle.
    virtual OBGenericRect<int> GetViewRect();
    // The view is redrawn later, not now.
    virtual void InvalidateView() = 0;
    // Defaults: an empty rectangle.
    virtual OBGenericRect<int> GetPositionRect(const OBTextPosition& position, bool flag1, bool flag2);
    virtual OBGenericRect<int> GetSelectionRect();
    virtual OBGenericRect<int> GetOffsetRect(short kind, int offset);
    // Brackets nest; EndUpdate never takes the count below zero, and EndUpdate(1) refreshes
    // the display when a change is pending.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate(int refresh) = 0;
    virtual bool IsUpdating() = 0;
    virtual OBGenericPoint<int> GetViewOrigin() = 0;
    // Scrolls the text with the view.
    virtual void SetViewRect(const OBGenericRect<int>& rect) = 0;
    virtual int GetState() = 0;
    virtual void SetState(int state) = 0;
    // Default: ignored.
    virtual void SetHostValue(int value);
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() = 0;
    virtual void PasteFromMemory(OBIStream& stream) = 0;
    virtual void NotifyRangeOperation(const OBRangeSpec& spec) = 0;
    // Setting the flag redraws the text.
    virtual bool GetAttributeFlag() = 0;
    virtual void SetAttributeFlag(bool flag) = 0;
    // Default: nothing.
    virtual void SelectionOperation(int operation);
    // Default: the key is left to others.
    virtual void HandleKey(OBKeyEvent& event);
    virtual int GetSelectionExtra() = 0;
    // Posts the selection notification.
    virtual void SetSelectionOffsets(int start, int end) = 0;
};
