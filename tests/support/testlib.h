// Support shared by the tests of both targets: the library, a host window, message pumping,
// timers, dialogs built in memory, pixels and message sequences.
#ifndef QV_TESTS_TESTLIB_H
#define QV_TESTS_TESTLIB_H

#include <windows.h>

#include "dialog.h"
#include "entry.h"
#include "host.h"
#include "msgseq.h"
#include "pump.h"

#endif
