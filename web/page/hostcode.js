// The session as a host writes it: a C program on the public header qvcontrols.h that makes
// the scene's parent window and controls and sends what the scene's lines send, in order,
// through the header's names and helpers. The user's input (mouse, keys, timer ticks) is
// played by small functions of the program, as the scene runner plays it, so that the
// program ends with the page's picture, which it writes as a PPM file.
//
// QvHostCode.program(script, C) gives the program's text; QvHostCode.notifications(log, C)
// the notifications of a log, decoded. C: the header's numbers by name.
'use strict';
const QvHostCode = (function () {
  const PROLOGUE = `/* The session as host code: QV controls driven through qvcontrols.h.
   Linux (our platform layer):
     cc -I QV/include -I QV/platform/include session.c -o session \\
        -L QV/build/native -lqvplatform -Wl,-rpath,QV/build/native
   Windows: i686-w64-mingw32-gcc -I QV/include session.c -o session.exe -lgdi32
   ./session picture.ppm   writes the parent's picture. */
#include <windows.h>
#include <stdio.h>
#include <qvcontrols.h>

static HWND hwndParent;
static HINSTANCE hLib, hOverlay;
static InkMeterParams params;
static COLORREF crBack = RGB(192, 192, 192), crBack2 = RGB(255, 255, 255);
static int nCell = 0; /* 0: a solid background; else a checker of nCell x nCell cells */
static HWND ahwnd[@COUNT@];

/* The parent paints its background and shows the controls' notifications. */
static LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND: {
        RECT rc;
        int x, y;
        HBRUSH hbr1 = CreateSolidBrush(crBack), hbr2 = CreateSolidBrush(crBack2);
        GetClientRect(hwnd, &rc);
        if (nCell == 0) {
            FillRect((HDC)wParam, &rc, hbr1);
        } else {
            for (y = 0; y < rc.bottom; y += nCell)
                for (x = 0; x < rc.right; x += nCell) {
                    RECT rcCell;
                    SetRect(&rcCell, x, y, x + nCell, y + nCell);
                    FillRect((HDC)wParam, &rcCell, ((x / nCell + y / nCell) & 1) ? hbr2 : hbr1);
                }
        }
        DeleteObject(hbr1);
        DeleteObject(hbr2);
        return 1;
    }
    case WM_HSCROLL:
        printf("WM_HSCROLL: position %u\\n", (unsigned)QvTrackBarNotifyPos(wParam, lParam));
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == IMN_CLICKED)
            printf("WM_COMMAND: ink meter %u clicked\\n", (unsigned)LOWORD(wParam));
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

/* Dispatches what is queued, paints included. The key repeat timer's ticks come from
   Ticks below, one at a time, so that the picture does not depend on the clock. */
static void Pump(void)
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_TIMER) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

static void Background(COLORREF cr1, int nCheckerCell, COLORREF cr2)
{
    crBack = cr1;
    crBack2 = cr2;
    nCell = nCheckerCell;
    InvalidateRect(hwndParent, NULL, TRUE);
}

static HWND Child(const char *pszClass, int x, int y, int cx, int cy, int id)
{
    return CreateWindowExA(0, pszClass, "", WS_CHILD | WS_VISIBLE, x, y, cx, cy, hwndParent,
                           (HMENU)(UINT_PTR)id, hLib, NULL);
}

@HELPERS@/* The parent's client area as a PPM file. */
static int WritePicture(const char *pszPath)
{
    RECT rc;
    HDC hdc, hdcMem;
    HBITMAP hbm;
    BITMAPINFO bmi;
    DWORD *pBits = NULL;
    FILE *f;
    int i, n;
    GetClientRect(hwndParent, &rc);
    hdc = GetDC(hwndParent);
    hdcMem = CreateCompatibleDC(hdc);
    ZeroMemory(&bmi, sizeof bmi);
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = rc.right;
    bmi.bmiHeader.biHeight = -rc.bottom;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    hbm = CreateDIBSection(hdc, &bmi, DIB_RGB_COLORS, (void **)&pBits, NULL, 0);
    if (!hbm || !pBits) return 0;
    SelectObject(hdcMem, hbm);
    BitBlt(hdcMem, 0, 0, rc.right, rc.bottom, hdc, 0, 0, SRCCOPY);
    GdiFlush();
    f = fopen(pszPath, "wb");
    if (!f) return 0;
    fprintf(f, "P6\\n%d %d\\n255\\n", (int)rc.right, (int)rc.bottom);
    n = rc.right * rc.bottom;
    for (i = 0; i < n; i++) {
        fputc((int)(pBits[i] >> 16) & 255, f);
        fputc((int)(pBits[i] >> 8) & 255, f);
        fputc((int)pBits[i] & 255, f);
    }
    fclose(f);
    DeleteObject(hbm);
    DeleteDC(hdcMem);
    ReleaseDC(hwndParent, hdc);
    return 1;
}

int main(int argc, char **argv)
{
    WNDCLASSA wc;
@DECLARATIONS@
    hLib = LoadLibraryA(QV_LIBRARY_FILE);
    if (!hLib) return 1;
    ZeroMemory(&wc, sizeof wc);
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.lpszClassName = "SessionParent";
    RegisterClassA(&wc);
    QvInkParamsInit(&params);

`;

  // The user's input as the program plays it: only the functions that the session calls.
  const HELPERS = {
    Mouse: `/* The user: the mouse at a point of a control's client area, with the button's message. */
static void Mouse(HWND hwnd, UINT msg, int x, int y)
{
    POINT pt;
    pt.x = x;
    pt.y = y;
    ClientToScreen(hwnd, &pt);
    SetCursorPos(pt.x, pt.y);
    SendMessageA(hwnd, msg, msg == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
}

`,
    Key: `static void Key(HWND hwnd, UINT vk, BOOL bRepeat)
{
    SendMessageA(hwnd, WM_KEYDOWN, vk, bRepeat ? 0x40000001 : 1);
}

`,
    KeyUp: `static void KeyUp(HWND hwnd, UINT vk)
{
    SendMessageA(hwnd, WM_KEYUP, vk, (LPARAM)0xC0000001u);
}

`,
    Ticks: `/* n ticks of the key repeat timer (TBR_INTERVAL_MS each): each reaches every control
   that holds it. */
static void Ticks(int n)
{
    int i, k;
    for (i = 0; i < n; i++) {
        Pump();
        for (k = 0; k < (int)(sizeof ahwnd / sizeof ahwnd[0]); k++) {
            MSG msg;
            if (!ahwnd[k] || !IsWindow(ahwnd[k]) || !KillTimer(ahwnd[k], TBR_TIMER_ID)) continue;
            SetTimer(ahwnd[k], TBR_TIMER_ID, TBR_INTERVAL_MS, NULL);
            ZeroMemory(&msg, sizeof msg);
            msg.hwnd = ahwnd[k];
            msg.message = WM_TIMER;
            msg.wParam = TBR_TIMER_ID;
            DispatchMessageA(&msg);
        }
        Pump();
    }
}

`,
  };

  const EPILOGUE = `
    Pump();
    return argc > 1 && !WritePicture(argv[1]) ? 1 : 0;
}
`;

  const VK_NAMES = { LEFT: 'VK_LEFT', RIGHT: 'VK_RIGHT', UP: 'VK_UP', DOWN: 'VK_DOWN', PRIOR: 'VK_PRIOR',
    NEXT: 'VK_NEXT', PGUP: 'VK_PRIOR', PGDN: 'VK_NEXT', HOME: 'VK_HOME', END: 'VK_END', TAB: 'VK_TAB',
    SPACE: 'VK_SPACE', RETURN: 'VK_RETURN', ESCAPE: 'VK_ESCAPE', BACK: 'VK_BACK' };

  function program(script, C) {
    // The block's words past the ink table, by their fields of InkMeterParams.
    const FIELDS = { [C.IMW_SLOT]: 'nSlot', [C.IMW_HEIGHT]: 'nHeightPct', [C.IMW_OPTION1]: 'nOption1',
      [C.IMW_OPTION2]: 'nOption2' };
    const nameOf = (prefix, v) => Object.keys(C).find(n => n.startsWith(prefix) && C[n] === v &&
      !/^IMC_LAST$|^IMW_/.test(n));
    // A number of the script as C: a name of the header as it is, rgb:R,G,B as RGB(R, G, B),
    // decimal and hex literals as written.
    const num = w => (/^rgb:/.test(w) ? 'RGB(' + w.slice(4).split(',').join(', ') + ')' : w);
    const value = w => {
      if (w in C) return C[w];
      if (/^rgb:/.test(w)) {
        const [r, g, b] = w.slice(4).split(',').map(Number);
        return r | g << 8 | b << 16;
      }
      return Number(w);
    };
    const controls = [];  // names, in the order of their lines
    const hwnd = name => 'hwnd_' + name;
    const body = [];
    const out = (line, comment) => body.push('    ' + line + (comment ? ' /* ' + comment + ' */' : ''));
    const words = {};  // block words written since the last ink command: index -> text
    const kept = {};   // what the program's block holds (words never written hold 0)
    let nextId = 100;

    // A block word as the program writes it: the header's field or helper for its index.
    function blockWord(i, w, code) {
      const v = w === 'lib' ? 'QvModuleWord(hLib)' : w === 'overlay' ? 'QvModuleWord(hOverlay)' : num(w);
      if (i === C.IMW_SELECTOR && code === C.IMC_SET_BACKCOLOR) return `QvInkSetBackColor(&params, ${v});`;
      if (i === C.IMW_MODULE) return `params.hInstRes = ${/^QvModuleWord/.test(v) ? v : '(DWORD)' + v};`;
      if (i in FIELDS) return `params.${FIELDS[i]} = ${v};`;
      if (/^QvModuleWord/.test(v)) return `params.anInk[${i}] = (INT)${v};`;
      if (i === C.IMW_SELECTOR) {
        const n = /^-?\d+$/.test(w) ? (code >= C.IMC_COLOR_SETUP && code <= C.IMC_COLOR_EMPTY || code === C.IMC_COLOR_OVERLAY
          ? nameOf('INKSET_', Number(w)) : nameOf('INK_', Number(w))) : null;
        return `params.anInk[IMW_SELECTOR] = ${n || v};`;
      }
      if (i >= C.IM_FIRST_LEVEL && i <= C.IM_LAST_LEVEL) return `QvInkSetLevel(&params, ${i}, ${v});`;
      return `params.anInk[${i}] = ${v};`;
    }

    const tbHelpers = {
      TBC_SETRANGE: (h, l) => `QvTrackBarSetRange(${h}, ${value(l) & 0xFFFF}, ${(value(l) >>> 16) & 0xFFFF});`,
      TBC_SETPAGESIZE: (h, l) => `QvTrackBarSetPageSize(${h}, ${num(l)});`,
      TBC_SETPOS: (h, l) => `QvTrackBarSetPos(${h}, ${num(l)});`,
      TBC_GETPOS: h => `printf("position %ld\\n", QvTrackBarGetPos(${h}));`,
      TBC_SETMARK: (h, l) => `QvTrackBarSetMark(${h}, ${num(l)});`,
      TBC_STEP: (h, l) => (value(l) === C.TBSTEP_TOWARD_MAX || value(l) === 0
        ? `QvTrackBarStep(${h}, ${value(l) === C.TBSTEP_TOWARD_MAX ? 'TRUE' : 'FALSE'});` : null),
      TBC_SETRANGEMAX: (h, l) => `QvTrackBarSetRangeMax(${h}, ${num(l)});`,
      TBC_GETRANGEMAX: h => `printf("maximum %ld\\n", QvTrackBarGetRangeMax(${h}));`,
      TBC_SETNOTIFYSTYLE: h => `QvTrackBarSetNotifyStyle(${h});`,
    };

    for (const raw of script.split('\n')) {
      const comment = raw.indexOf('#');
      const line = (comment >= 0 ? raw.slice(0, comment) : raw).trim();
      if (!line) {
        if (comment >= 0 && raw.trim().startsWith('#') && !/^# refused:/.test(raw.trim())) body.push('    /*' + raw.trim().slice(1).replace(/\*\//g, '* /') + ' */');
        continue;
      }
      const w = line.split(/\s+/);
      const h = w[1] ? hwnd(w[1]) : '';
      switch (w[0]) {
        case 'parent':
          out(`hwndParent = CreateWindowExA(0, "SessionParent", "session", WS_POPUP | WS_VISIBLE${w[3] === 'clipchildren' ? ' | WS_CLIPCHILDREN' : ''},`);
          out(`                             24, 24, ${w[1]}, ${w[2]}, NULL, NULL, wc.hInstance, NULL);`);
          break;
        case 'background':
          if (w[1] === 'checker') out(`Background(RGB(${w[3]}, ${w[4]}, ${w[5]}), ${w[2]}, RGB(${w[6]}, ${w[7]}, ${w[8]}));`);
          else out(`Background(RGB(${w[1]}, ${w[2]}, ${w[3]}), 0, RGB(255, 255, 255));`);
          break;
        case 'overlay':
          out(w[1] === 'qvoverlay.dll' ? 'hOverlay = LoadLibraryA(QV_OVERLAY_FILE);' : `hOverlay = LoadLibraryA("${w[1]}");`);
          break;
        case 'inkmeter':
        case 'trackbar':
        case 'control': {
          const cls = w[0] === 'inkmeter' ? 'QV_INKMETER_CLASS' : w[0] === 'trackbar' ? 'QV_TRACKBAR_CLASS' : `"${w[2]}"`;
          const at = w[0] === 'control' ? w.slice(3) : w.slice(2);
          controls.push(w[1]);
          out(`${h} = ahwnd[${controls.length - 1}] = Child(${cls}, ${at.join(', ')}, ${nextId++});`);
          break;
        }
        case 'block':
          if (w[1] === 'clear') {
            for (const k of Object.keys(words)) delete words[k];
            for (const k of Object.keys(kept)) delete kept[k];
            out('QvInkParamsInit(&params);');
          } else {
            for (let k = 2; k < w.length; k++) words[value(w[1]) + k - 2] = w[k];
          }
          break;
        case 'ink': {
          const code = value(w[2]);
          // Only the words that changed: the block keeps the others from the calls before.
          for (const [i, v] of Object.entries(words)) {
            if (kept[i] !== v) out(blockWord(Number(i), v, code));
            kept[i] = v;
          }
          for (const k of Object.keys(words)) delete words[k];
          const name = nameOf('IMC_', code) || String(code);
          if (w[3] === 'null') out(`SendMessageA(${h}, WM_USER, ${name}, 0);`);
          else out(`QvInkMeterCommand(${h}, ${name}, &params);`);
          break;
        }
        case 'tb': {
          const code = value(w[2]);
          const name = nameOf('TBC_', code);
          const helper = name && tbHelpers[name] ? tbHelpers[name](h, w[3] || '0') : null;
          out(helper || `SendMessageA(${h}, WM_USER, ${name || code}, (LPARAM)${num(w[3] || '0')});`);
          break;
        }
        case 'send':
          out(`SendMessageA(${h}, ${w[2]}, (WPARAM)${num(w[3])}, (LPARAM)${num(w[4])});`);
          break;
        case 'enable':
          out(`SendMessageA(${h}, WM_ENABLE, ${w[2]}, 0);`);
          break;
        case 'click':
          out(`Mouse(${h}, WM_LBUTTONDOWN, ${w[2]}, ${w[3]});`, 'the user clicks');
          out(`SendMessageA(${h}, WM_LBUTTONUP, 0, MAKELPARAM(${w[2]}, ${w[3]}));`);
          break;
        case 'down':
        case 'up':
        case 'move': {
          const msg = { down: 'WM_LBUTTONDOWN', up: 'WM_LBUTTONUP', move: 'WM_MOUSEMOVE' }[w[0]];
          out(`Mouse(${h}, ${msg}, ${w[2]}, ${w[3]});`, w[0] === 'move' ? '' : 'the user');
          break;
        }
        case 'drag': {
          const [x0, y0, x1, y1, n] = w.slice(2, 7).map(Number);
          out(`Mouse(${h}, WM_LBUTTONDOWN, ${x0}, ${y0});`, `the user drags ${n} steps`);
          for (let i = 1; i <= n; i++) out(`Mouse(${h}, WM_MOUSEMOVE, ${x0 + Math.trunc((x1 - x0) * i / n)}, ${y0 + Math.trunc((y1 - y0) * i / n)});`);
          out(`SendMessageA(${h}, WM_LBUTTONUP, 0, MAKELPARAM(${x1}, ${y1}));`);
          break;
        }
        case 'key':
          out(`Key(${h}, ${VK_NAMES[w[2]] || w[2]}, ${w[3] === 'repeat' ? 'TRUE' : 'FALSE'});`, w[3] === 'repeat' ? 'the keyboard repeats' : 'the user');
          break;
        case 'keyup':
          out(`KeyUp(${h}, ${VK_NAMES[w[2]] || w[2]});`);
          break;
        case 'focus':
          out(`SetFocus(${h});`);
          break;
        case 'timer':
          out(`Ticks(${w[2] || 1});`, 'the clock');
          break;
        case 'resize':
          out(`SetWindowPos(${h}, NULL, 0, 0, ${w[2]}, ${w[3]}, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);`);
          break;
        case 'destroy':
          out(`DestroyWindow(${h});`);
          out(`ahwnd[${controls.indexOf(w[1])}] = NULL;`);
          break;
        case 'pump':
          out('Pump();');
          break;
        default:
          out('/* ' + line + ': not a host call */');
      }
    }
    const names = [...new Set(controls)];
    const declarations = names.length ? '    HWND ' + names.map(hwnd).join(', ') + ';' : '';
    const used = Object.keys(HELPERS).filter(f => body.some(l => l.startsWith(`    ${f}(`)));
    return PROLOGUE.replace('@COUNT@', String(Math.max(1, controls.length))).replace('@DECLARATIONS@', declarations)
      .replace('@HELPERS@', used.map(f => HELPERS[f]).join('')) +
      body.join('\n') + '\n' + EPILOGUE;
  }

  // The notifications of a log, decoded: who sent it, the position or the click's control ID.
  function notifications(log) {
    const found = [];
    const re = /^(\d+|end):\s+(WM_HSCROLL|WM_COMMAND) wParam=0x([0-9A-F]{8}) lParam=(?:MAKELONG\((\d+),LOWORD\((\w+)\)\)|(\w+))$/gm;
    for (let m; (m = re.exec(log));) {
      const wParam = parseInt(m[3], 16);
      const line = m[1] === 'end' ? 'at the end' : 'line ' + m[1];
      if (m[2] === 'WM_HSCROLL' && m[5]) found.push(`${line}: ${m[5]} WM_HSCROLL, position ${m[4]} (classic layout)`);
      else if (m[2] === 'WM_HSCROLL') found.push(`${line}: ${m[6]} WM_HSCROLL, position ${wParam & 0xFFFF} (TBN_ALTLAYOUT)`);
      else found.push(`${line}: ${m[6]} WM_COMMAND ${wParam >>> 16 === 0 ? 'IMN_CLICKED' : 'code ' + (wParam >>> 16)}, control ID ${wParam & 0xFFFF}`);
    }
    return found;
  }

  return { program, notifications };
})();
