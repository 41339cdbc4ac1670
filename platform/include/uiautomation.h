/* UI Automation for providers: the interfaces, the identifiers and the functions. */
#ifndef QV_UIAUTOMATION_H
#define QV_UIAUTOMATION_H

#include "uiautomationcore.h"
#include "uiautomationclient.h"
#include "uiautomationcoreapi.h"

#endif
