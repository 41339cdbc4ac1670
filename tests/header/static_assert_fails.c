/* Must not compile: the header's static assertion stops a build whose condition is false. */
#include <qvcontrols.h>

QV_STATIC_ASSERT(deliberately_false, sizeof(InkMeterParams) == 68 * 4);
