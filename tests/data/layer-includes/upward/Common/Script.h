#pragma once
#include "Core/Common/Base.h"
#include "TxeText/Common/Pane.h"
