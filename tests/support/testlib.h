// Support shared by the tests of both targets.
#ifndef QV_TESTS_TESTLIB_H
#define QV_TESTS_TESTLIB_H

#include <windows.h>

#endif
