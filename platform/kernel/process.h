// What the process's files share.
#ifndef QV_KERNEL_PROCESS_H
#define QV_KERNEL_PROCESS_H

#include <windows.h>

namespace qvkernel {

// WinMain's lpCmdLine: what follows the program's name and the blanks after it.
LPSTR SkipProgramName(LPSTR p);

}  // namespace qvkernel

#endif
