// Every allocation the program makes through operator new, so a benchmark can report how many a
// frame costs.
#pragma once

long long AllocationCount();
