/* The Win32 subset that the controls, their hosts and their tests use, for the Linux build. */
#ifndef QV_WINDOWS_H
#define QV_WINDOWS_H

#include "windef.h"
#include "winbase.h"
#include "wingdi.h"
#include "winuser.h"
#include "winresload.h"
#include "winerror.h"
#include "winnls.h"
#include "winable.h"

#endif
