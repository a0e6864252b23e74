#include "Core/Macintosh/OMOmbrelCommonDialogFactory.h"

#include "Core/Macintosh/OMGenericPrintDialog.h"

namespace {

[[maybe_unused]] const auto* sInstalled = new OMOmbrelCommonDialogFactory;

} // namespace

std::unique_ptr<OBPrintDialog> OMOmbrelCommonDialogFactory::CreatePrintDialog(OBDocument& /*document*/)
{
    return std::make_unique<OMGenericPrintDialog>();
}
