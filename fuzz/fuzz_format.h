// The fuzzer's input: a sequence of host actions over both controls, as bytes. Each action is
// an opcode byte (taken modulo FOP_COUNT) followed by its operands, little-endian; an input
// that ends inside an action reads zeros for the rest. The seed generator (qvfuzzseed) writes
// the same encoding from the gallery's scene scripts.
#ifndef QV_FUZZ_FUZZ_FORMAT_H
#define QV_FUZZ_FUZZ_FORMAT_H

#include <windows.h>
#include <qvcontrols.h>

#include <cstdint>
#include <vector>

// Operands: c = control slot (u8, modulo FUZZ_MAX_CONTROLS), then the listed fields.
enum FuzzOp : uint8_t {
    FOP_CREATE,      // u8 kind (bit 0 track bar, bit 1 WS_DISABLED), i16 x, i16 y, u16 cx, u16 cy
    FOP_BLOCK,       // u8 word (modulo 69), u32 value
    FOP_BLOCK_MOD,   // u8 word, u8 which (0 the library's handle, 1 the overlay module's)
    FOP_BLOCK_CLEAR,
    FOP_INK,         // c, code, u8 flags (bit 0: NULL block)
    FOP_TB,          // c, code, u32 lParam
    FOP_ENABLE,      // c, u32 wParam
    FOP_RESIZE,      // c, u16 cx, u16 cy
    FOP_MOVE_WINDOW, // c, i16 x, i16 y
    FOP_LBUTTONDOWN, // c, i16 x, i16 y (client; the cursor is put there first)
    FOP_LBUTTONUP,   // c, i16 x, i16 y
    FOP_MOUSEMOVE,   // c, i16 x, i16 y, u8 flags (bit 0: MK_LBUTTON)
    FOP_KEYDOWN,     // c, u8 vk, u8 flags (bit 0: lParam bit 30, key already down)
    FOP_KEYUP,       // c, u8 vk
    FOP_DIALOG_KEY,  // c, u8 vk, u8 flags: posted and pumped through IsDialogMessageA (the hook)
    FOP_TICKS,       // u8 ticks (modulo 32): 100 ms of the virtual clock each, then a pump
    FOP_WM_TIMER,    // c, u32 timer id: WM_TIMER sent directly
    FOP_FOCUS,       // u8 target: a control slot, FUZZ_MAX_CONTROLS the parent, else NULL
    FOP_PAINT,       // u8 how: 0 UpdateWindow of the parent, 1 RedrawWindow of everything, 2 of one control (next byte)
    FOP_PUMP,
    FOP_DESTROY,     // c
    FOP_PARENT_MODE, // u8 mode: what the parent does inside WM_COMMAND and WM_HSCROLL (FPM_*)
    FOP_RAW,         // c, u8 message (modulo the raw list), u32 wParam, u32 lParam
    FOP_COUNT
};

// Code operands: one byte; 255 is followed by a full u32 code, anything else is taken modulo 40.
#define FUZZ_CODE_WIDE 255

#define FUZZ_MAX_CONTROLS 8
#define FUZZ_BLOCK_WORDS IMW_COUNT
#define FUZZ_MAX_ACTIONS 400

// What the parent does when a control notifies it.
enum FuzzParentMode : uint8_t {
    FPM_QUIET,       // nothing
    FPM_COMMANDS,    // sends commands back to the notifying control
    FPM_DESTROY,     // destroys the notifying control
    FPM_DESTROY_ALL, // destroys itself, and so every control
    FPM_COUNT
};

// The messages of FOP_RAW, by index.
static const UINT FUZZ_RAW_MESSAGES[] = {
    WM_SETFOCUS,   WM_KILLFOCUS, WM_CAPTURECHANGED, WM_CHAR,       WM_GETDLGCODE, WM_MOUSEMOVE,
    WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN,       WM_KEYUP,      WM_SIZE,       WM_MOVE,
    WM_NCHITTEST,  WM_SETCURSOR, WM_TIMER,          WM_ENABLE,     WM_PAINT,      WM_USER,
    WM_CANCELMODE, WM_SHOWWINDOW, WM_ACTIVATE,      WM_RBUTTONDOWN,
};
#define FUZZ_RAW_COUNT (sizeof FUZZ_RAW_MESSAGES / sizeof FUZZ_RAW_MESSAGES[0])

// A writer of the encoding, for the seed generator and the regression inputs.
struct FuzzWriter {
    std::vector<uint8_t> bytes;
    void U8(unsigned v) { bytes.push_back((uint8_t)v); }
    void U16(unsigned v) { U8(v & 0xFF); U8((v >> 8) & 0xFF); }
    void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
    void Code(uint32_t code)
    {
        if (code < 40) {
            U8(code);
        } else {
            U8(FUZZ_CODE_WIDE);
            U32(code);
        }
    }
};

#endif
