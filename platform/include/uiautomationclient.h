/* UI Automation's identifiers of the patterns and properties the layer's programs use. */
#ifndef QV_UIAUTOMATIONCLIENT_H
#define QV_UIAUTOMATIONCLIENT_H


#ifdef __cplusplus
extern "C" {
#endif

/* Patterns. */
#define UIA_ValuePatternId 10002
/* Pattern identifiers go to GetPatternProvider and property identifiers to GetPropertyValue; both
   are plain ints, so the compiler does not catch a mix-up. */
#define UIA_RangeValuePatternId 10003

/* Properties. */
#define UIA_ControlTypePropertyId 30003
#define UIA_NamePropertyId 30005
#define UIA_AccessKeyPropertyId 30007
#define UIA_HasKeyboardFocusPropertyId 30008
#define UIA_IsKeyboardFocusablePropertyId 30009
#define UIA_IsEnabledPropertyId 30010
#define UIA_IsRangeValuePatternAvailablePropertyId 30033
#define UIA_IsValuePatternAvailablePropertyId 30043
/* The value pattern's value is a string (VT_BSTR). */
#define UIA_ValueValuePropertyId 30045
#define UIA_ValueIsReadOnlyPropertyId 30046
/* The range pattern's value, like its limits and changes below, is a double (VT_R8), unlike the
   string of UIA_ValueValuePropertyId. */
#define UIA_RangeValueValuePropertyId 30047
#define UIA_RangeValueIsReadOnlyPropertyId 30048
#define UIA_RangeValueMinimumPropertyId 30049
#define UIA_RangeValueMaximumPropertyId 30050
#define UIA_RangeValueLargeChangePropertyId 30051
#define UIA_RangeValueSmallChangePropertyId 30052

#ifdef __cplusplus
}
#endif

#endif
