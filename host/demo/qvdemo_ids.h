// Identifiers of the dialog demo's resources and controls.
#ifndef QV_HOST_QVDEMO_IDS_H
#define QV_HOST_QVDEMO_IDS_H

#define IDD_INKSTATUS 100

#define IDC_METER1 1001  // ink meters of the four inks: IDC_METER1 + i
#define IDC_TRACK1 1011  // their track bars
#define IDC_PCT1 1021    // their percent texts
#define IDC_NAME1 1031   // their names
#define IDC_SETMETER 1041  // the ink-set meter (cyan, yellow, black, magenta)
#define IDC_FAM_COLUMN 1051
#define IDC_FAM_SCALED 1052
#define IDC_FAM_TANK 1053
#define IDC_OVL_NONE 1061
#define IDC_OVL_LOW 1062
#define IDC_OVL_EMPTY 1063
#define IDC_CLICKED 1071

#endif
