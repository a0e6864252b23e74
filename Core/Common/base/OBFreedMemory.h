// Memory the program freed goes back to the system.
#pragma once

// The allocator keeps freed pages for later allocations; after a large passing structure (a parsed file, say) is
// gone, this gives back those no allocation holds, so that they do not stay resident until they are reused.
void OBReturnFreedMemory();
