#include "text-engine/internal/txeBytes.h"
