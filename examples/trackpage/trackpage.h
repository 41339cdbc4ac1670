/* Identifiers of the track page's dialog template. */
#ifndef TRACKPAGE_H
#define TRACKPAGE_H

#define IDD_TRACKPAGE 100
#define IDC_WARNTRACK 101   /* the track bar: the level that warns of low ink */
#define IDC_WARNTEXT 102    /* its value as text */
#define IDC_PREVIEW 103     /* an ink meter showing a column at that level */

#endif
