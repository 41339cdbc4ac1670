// The track bar's geometry: size sets, range normalisation, the value-to-column scale with its
// spare pixels, and the way back from a column to the nearest value.
#include <limits.h>

#include "trackbar.h"

// The two size sets, chosen once by the client height at creation. The minimum's column is the
// margin that the public header gives hosts; the maximum lies as far from the right edge.
static_assert(14 + 10 - TBSZ_LARGE_MARGIN == TBSZ_LARGE_MARGIN, "large set margins");
static_assert(8 + 6 - TBSZ_SMALL_MARGIN == TBSZ_SMALL_MARGIN, "small set margins");

static void SetSizeSet(TrackBarData *ptb, BOOL bLarge)
{
    ptb->cxThumbInset = bLarge ? 0 : 2;
    ptb->cyThumbTop = bLarge ? 0 : 3;
    ptb->cyThumbBottom = bLarge ? 0 : 4;
    ptb->cxThumbZone = bLarge ? 14 : 8;
    ptb->cxTrackPad = bLarge ? 10 : 6;
    ptb->cxTrackLeft = bLarge ? TBSZ_LARGE_MARGIN : TBSZ_SMALL_MARGIN;
}

void TrackBarInitData(HWND hwnd, TrackBarData *ptb)
{
    GetClientRect(hwnd, &ptb->rcClient);
    SetSizeSet(ptb, ptb->rcClient.bottom - ptb->rcClient.top >= TBSZ_LARGE_MIN_CY);
    ptb->xThumb = ptb->rcClient.left + ptb->cxTrackLeft;
    ptb->yChannel = 10 - ptb->cyThumbTop;
    ptb->cxTrack = ptb->rcClient.right - ptb->cxThumbZone - ptb->cxTrackPad - ptb->rcClient.left;
    // With the default range 0..1 this is the scale TrackBarRescale computes, including its
    // flat scale for a client narrower than the margins.
    ptb->nScale = ptb->cxTrack > 0 ? ptb->cxTrack : 0;
    // The record comes zero-filled: the minimum 0 and RS_IDLE need no store.
    ptb->nMax = 1;
    ptb->nPageSize = 1;
    ptb->nTickFreq = 1;
    ptb->bEnabled = TRUE;
}

void TrackBarSetRange(TrackBarData *ptb, int nKind, UINT uValue)
{
    if (nKind == TBC_SETRANGE) {
        ptb->nMin = (int)LOWORD(uValue);
        ptb->nMax = (int)HIWORD(uValue);
    } else if (nKind == TBC_SETRANGEMAX) {
        ptb->nMax = (int)uValue;
        ptb->nMin = WrapAdd(ptb->nMin, ptb->nOrigin);  // back to the absolute minimum
    }
    // An empty range becomes 0..1 in absolute terms too, which keeps the span nonzero.
    if (ptb->nMax == ptb->nMin) {
        ptb->nMin = 0;
        ptb->nMax = 1;
    }
    // A maximum below the minimum is kept as given (a negative span); such a range holds
    // no position but its minimum (see MoveThumb and TrackBarRescale).
    ptb->nOrigin = ptb->nMin;
    ptb->nMax = WrapSub(ptb->nMax, ptb->nMin);
    ptb->nMin = 0;
}

// Spreads the spare pixels over the range: in up to three passes, every multiple of the
// pass's interval gets one more pixel before it. The spare pixels are always fewer than the
// span, so each interval is at least 1.
static void DistributeSpare(TrackBarData *ptb, int nSpare)
{
    int *apStep[3] = {&ptb->nExtraStep1, &ptb->nExtraStep2, &ptb->nExtraStep3};
    int nSpan = ptb->nMax;
    int r = nSpare;
    if (nSpan <= 0)
        return;
    for (int i = 0; i < 3 && r > 0; i++) {
        if (r == 1) {
            // The last single pixel is not placed; the channel is drawn a pixel shorter.
            *apStep[i] = 0;
            ptb->bSparePixel = TRUE;
            return;
        }
        int k = nSpan / r;
        if (k < 1)
            k = 1;
        while (nSpan / k > r)
            k++;
        *apStep[i] = k;
        int nPlaced = nSpan / k;
        if (r <= nPlaced)
            return;
        r -= nPlaced;
    }
}

void TrackBarRescale(HWND hwnd, TrackBarData *ptb)
{
    RECT rc;
    ptb->nExtraStep1 = 0;
    ptb->nExtraStep2 = 0;
    ptb->nExtraStep3 = 0;
    ptb->bSparePixel = FALSE;
    GetClientRect(hwnd, &rc);
    int px = rc.right - rc.left - ptb->cxThumbZone - ptb->cxTrackPad;
    int nSpan = ptb->nMax;
    ptb->cxTrack = px;
    int nSpare;
    // A track of no pixels compresses the range onto one column (n = span + 1), except for
    // the span 2^31 - 1, whose n does not fit in 32 bits.
    if (px < 0 || IsNegativeSpan(ptb) || (px == 0 && nSpan == INT_MAX)) {
        // No track to spread the values over (a client narrower than its two margins), or a
        // negative span: every value sits on the minimum's column.
        ptb->bCompressed = FALSE;
        ptb->nScale = 0;
        return;
    }
    if (px < nSpan) {
        // More steps than pixels: the smallest n with nSpan / n <= px, computed directly
        // rather than counted up to, so that spans near 2^31 cost nothing.
        ptb->bCompressed = TRUE;
        ptb->nScale = nSpan / (px + 1) + 1;
        nSpare = px - nSpan / ptb->nScale;
    } else {
        ptb->bCompressed = FALSE;
        ptb->nScale = px / nSpan;
        nSpare = px - ptb->nScale * nSpan;
    }
    if (nSpare > 0)
        DistributeSpare(ptb, nSpare);
}

static int CountExtraPixels(const TrackBarData *ptb, int nValue)
{
    const int anStep[3] = {ptb->nExtraStep1, ptb->nExtraStep2, ptb->nExtraStep3};
    UINT uCount = 0;
    if (nValue <= 0)
        return 0;
    for (int i = 0; i < 3 && anStep[i] != 0; i++)
        uCount += (UINT)(nValue / anStep[i]);
    return (int)uCount;
}

// Positions outside the range (left there by a range change) may map far off the track;
// the sum wraps as 32-bit arithmetic instead of overflowing.
int ValueToPixel(const TrackBarData *ptb, int nValue, int nOffset)
{
    UINT uStep;
    if (ptb->bCompressed)
        uStep = (UINT)(nValue / ptb->nScale);  // several values share one column
    else
        uStep = (UINT)nValue * (UINT)ptb->nScale;
    return (int)((UINT)ptb->rcClient.left + (UINT)ptb->cxTrackLeft + uStep +
                 (UINT)CountExtraPixels(ptb, nValue) + (UINT)nOffset);
}

// The first value above nValue (0 or more) whose column lies right of nValue's column. Columns
// grow by one value at a time, except on the compressed scale, where they grow only at the next
// multiple of the scale or of a spare-pixel interval. 2^31, beyond every value, when all
// values share one column (a flat scale).
long long NextColumnValue(const TrackBarData *ptb, int nValue)
{
    if (!ptb->bCompressed)
        return ptb->nScale > 0 ? (long long)nValue + 1 : 1LL << 31;
    const int anStep[4] = {ptb->nScale, ptb->nExtraStep1, ptb->nExtraStep2, ptb->nExtraStep3};
    long long llNext = 1LL << 31;
    for (int i = 0; i < 4 && anStep[i] != 0; i++) {
        long long llMultiple = ((long long)nValue / anStep[i] + 1) * anStep[i];
        if (llMultiple < llNext)
            llNext = llMultiple;
    }
    return llNext;
}

// The value whose column is nearest to the column of nPos moved by nOffset; ties go to the
// higher value, a column shared by several values gives the smallest of them.
int NearestValue(const TrackBarData *ptb, int nOffset)
{
    if (IsNegativeSpan(ptb))
        return 0;  // a negative span holds only its minimum
    int t = ValueToPixel(ptb, ptb->nPos, nOffset);
    if (t > ValueToPixel(ptb, ptb->nMax, 0))
        return ptb->nMax;
    if (t < ValueToPixel(ptb, ptb->nMin, 0))
        return ptb->nMin;
    // Columns never decrease with the value: search the first one at or right of t.
    int lo = ptb->nMin;
    int hi = ptb->nMax;
    while (lo < hi) {
        int mid = lo + (int)(((UINT)hi - (UINT)lo) / 2);
        if (ValueToPixel(ptb, mid, 0) >= t)
            hi = mid;
        else
            lo = mid + 1;
    }
    if (lo == ptb->nMin)
        return lo;
    if (ValueToPixel(ptb, lo, 0) - t <= t - ValueToPixel(ptb, lo - 1, 0))
        return lo;
    return lo - 1;
}

ThumbShape GetThumbShape(const TrackBarData *ptb)
{
    int x = ptb->xThumb, y = ptb->yChannel;
    ThumbShape s;
    s.x = x;
    s.xLeft = x + ptb->cxThumbInset - 5;
    s.xRight = x - ptb->cxThumbInset + 5;
    s.yTop = y + ptb->cyThumbTop - 8;
    s.yShoulder = y - ptb->cxThumbInset + 7;
    s.yPoint = y - ptb->cyThumbBottom + 12;
    return s;
}

// The rectangle a click on the thumb hits: from its top-left corner to its right column and
// its point, those excluded.
void GetThumbRect(const TrackBarData *ptb, RECT *prc)
{
    ThumbShape s = GetThumbShape(ptb);
    SetRect(prc, s.xLeft, s.yTop, s.xRight, s.yPoint);
}

// The band a thumb crosses between two values, with the thumb zone's half and one more
// pixel on either side, and a row more than the thumb above and below.
void GetMoveBand(const TrackBarData *ptb, int nFrom, int nTo, RECT *prc)
{
    int lo = nFrom < nTo ? nFrom : nTo;
    int hi = nFrom < nTo ? nTo : nFrom;
    int h = ptb->cxThumbZone / 2;
    ThumbShape s = GetThumbShape(ptb);
    prc->left = WrapSub(ValueToPixel(ptb, lo, 0), h + 1);
    prc->right = WrapAdd(ValueToPixel(ptb, hi, 0), h + 1);
    prc->top = s.yTop - 1;
    prc->bottom = s.yPoint + 1;
}
