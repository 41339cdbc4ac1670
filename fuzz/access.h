// The controls' accessible objects as a screen reader reaches and reads them, for the player:
// through oleacc (our layer's natively, Wine's under Wine), from the player's own thread.
#ifndef QV_FUZZ_ACCESS_H
#define QV_FUZZ_ACCESS_H

#include <windows.h>

#include <string>

// COM for the calling thread, once per thread.
void FuzzAccStartUp();

// A client's reference to a control's object (AccessibleObjectFromWindow, OBJID_CLIENT), or
// NULL when the control gives none.
typedef void *FuzzAcc;
FuzzAcc FuzzAccOpen(HWND hwnd);
void FuzzAccRelease(FuzzAcc acc);

// The control's value as text (false when it has none) and its state (-1 when the call fails).
bool FuzzAccValue(FuzzAcc acc, std::string &text);
LONG FuzzAccState(FuzzAcc acc);

// One call of any of the object's methods (nMethod picks it, and the kind of child argument),
// with the child id, the point (screen coordinates) or the navigation direction and selection
// flags a client may pass; what it returns is released. FUZZ_ACC_METHODS calls in all.
#define FUZZ_ACC_METHODS 27
void FuzzAccCall(FuzzAcc acc, unsigned nMethod, LONG idChild, LONG x, LONG y);

#endif
