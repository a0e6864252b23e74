/*
 * Creates one OMTxeCommandFactory during static initialisation and finds the colours of menu items
 * through OMColorFromName.
 */
#include "TxeText/Macintosh/OMTxeCommandFactory.h"

#include "Core/Macintosh/base/OMCarbonUtils.h"

namespace {

[[maybe_unused]] const auto* sInstalledTxeCommandFactory = new OMTxeCommandFactory;

} // namespace

std::optional<OBColor> OMTxeCommandFactory::ColorNamed(const std::string& itemText) const
{
    return OMColorFromName(itemText);
}
