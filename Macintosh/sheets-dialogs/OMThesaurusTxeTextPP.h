// The thesaurus's results pane: shows the results text and takes no typing. A click on a term hands it to the
// dialog's word field, a double click looks the selected text up.
#pragma once

#include "TxeText/Macintosh/OMTxeTextPP.h"

#include <functional>
#include <string>

class OMThesaurusTxeTextPP : public OMTxeTextPP {
public:
    static constexpr ClassIDT class_ID = FourCC("TpaT");
    enum class Choice : bool { TakeTerm, LookUp };
    using ChoiceHandler = std::function<void(const std::string& term, Choice choice)>;

    explicit OMThesaurusTxeTextPP(LStream& stream);

    void SetChoiceHandler(ChoiceHandler handler) { mChoiceHandler = std::move(handler); }
    // Every key is taken and does nothing.
    bool HandleKeyPress(const EventRecord&) override { return true; }

protected:
    void ClickSelf(const EventRecord& event, Drawing::Point localPoint) override;

private:
    ChoiceHandler mChoiceHandler;
};
