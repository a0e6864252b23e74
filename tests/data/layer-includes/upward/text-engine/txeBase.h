#pragma once
#include "Core/Common/Base.h"
