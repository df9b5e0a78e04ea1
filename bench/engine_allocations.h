// Intent: count the heap allocations of a bench program. Linking engine_allocations.cc replaces
// the program's operator new, so every allocation made anywhere in it is counted.
#pragma once

long HeapAllocations();  // since the program started
