#pragma once
#include "text-engine/txeBase.h"
