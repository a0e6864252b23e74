// A Qt drop as the companions' drag item, for the runtime's own sources.
#pragma once

#include "platform/rbframework/DragItem.h"

class QMimeData;

namespace RBDrop {

DragItem ItemOf(const QMimeData& data);

} // namespace RBDrop
