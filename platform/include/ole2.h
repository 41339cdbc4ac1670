/* COM and Automation of the accessibility subset, as one include. */
#ifndef QV_OLE2_H
#define QV_OLE2_H

#include "objbase.h"
#include "oleauto.h"

#endif
