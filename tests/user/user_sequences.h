// Expected message sequences that several window-manager tests check, declared once.
#ifndef QV_TESTS_USER_SEQUENCES_H
#define QV_TESTS_USER_SEQUENCES_H

#include "msgseq.h"

// RedrawWindow with RDW_UPDATENOW: the window painted before the call returns, sent at the
// outermost level.
static const ExpectedMsg kPaintNow[] = {{WM_PAINT, SEQ_SENT | SEQ_TOPLEVEL}};

// The same with an erase pending: WM_ERASEBKGND from inside BeginPaint.
static const ExpectedMsg kPaintNowErasing[] = {{WM_PAINT, SEQ_SENT | SEQ_TOPLEVEL},
                                               {WM_ERASEBKGND, SEQ_SENT | SEQ_NESTED}};

#endif
