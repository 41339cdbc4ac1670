/* Identifiers of the maintenance page's dialog template. */
#ifndef MAINTENANCE_H
#define MAINTENANCE_H

#define IDD_MAINTENANCE 200
#define IDC_INKSET 201      /* the six inks, each bar at its own level, the low one flagged */
#define IDC_DENSITY 202     /* the density preview: a column with its percent label */
#define IDC_DENSITYTRACK 203 /* "Print density": ticks, a page size and a mark at the default */
#define IDC_DENSITYTEXT 204 /* the density as text, live */
#define IDC_VERSION 205     /* the library's version */

#endif
