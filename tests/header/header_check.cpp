// The same checks as a C++ host compiles them.
#include "header_check.c"
