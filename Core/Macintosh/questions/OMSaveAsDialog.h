// The save panel of a document's own formats: each is a kind of file the panel offers, in the document's order,
// and the kind chosen is the format saved in.
#pragma once

#include "Core/Macintosh/questions/OMSaveAsDialogBase.h"

class OMSaveAsDialog : public OMSaveAsDialogBase {
public:
    using OMSaveAsDialogBase::OMSaveAsDialogBase;

protected:
    // With names and extensions of different lengths no kind is offered.
    void ConfigurePanel(OBQuestion& question) override;
    std::string GetFileFormat(const OBAnswer& answer) const override;
};
