// The host actions of the fuzzer, the soak and the scene fuzzer, as bytes: one vocabulary, so
// that what one of them finds replays in the others (fuzz/README.md).
//
// An input is a sequence of actions. Each action is an opcode byte (taken modulo FOP_COUNT)
// followed by its operands as the table FUZZ_OPS lists them, little-endian; an input that ends
// inside an action reads zeros for the rest. Every byte string is a valid input.
#ifndef QV_FUZZ_ACTIONS_H
#define QV_FUZZ_ACTIONS_H

#include <qvcontrols.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum FuzzOp : uint8_t {
    FOP_CREATE,      // kind (FCK_* bits), x, y, cx, cy: a control into the next slot
    FOP_BLOCK,       // word, value: one word of the ink meter's parameter block
    FOP_BLOCK_MOD,   // word, which: a module handle into a word (0 the library, 1 the overlays)
    FOP_BLOCK_CLEAR,
    FOP_INK,         // slot, code, flags (bit 0: NULL block): an ink meter's WM_USER
    FOP_TB,          // slot, code, value: WM_USER (an ink meter gets the block, or NULL)
    FOP_ENABLE,      // slot, wParam of WM_ENABLE
    FOP_RESIZE,      // slot, cx, cy
    FOP_MOVE_WINDOW, // slot, x, y
    FOP_LBUTTONDOWN, // slot, x, y (client; the cursor is put there first)
    FOP_LBUTTONUP,   // slot, x, y
    FOP_MOUSEMOVE,   // slot, x, y, flags (bit 0: MK_LBUTTON)
    FOP_KEYDOWN,     // slot, vk, flags (bit 0: lParam bit 30, the key was already down)
    FOP_KEYUP,       // slot, vk
    FOP_DIALOG_KEY,  // slot, vk, flags: posted and pumped through IsDialogMessageA (the hook)
    FOP_TICKS,       // n (modulo 32): 100 ms of timer time each, then a pump
    FOP_WM_TIMER,    // slot, timer id: WM_TIMER sent directly
    FOP_FOCUS,       // target window (FUZZ_TARGET_*), SetFocus
    FOP_PAINT,       // how (0 UpdateWindow of the parent, 1 RedrawWindow of all, 2 of one), slot
    FOP_PUMP,
    FOP_DESTROY,     // slot
    FOP_PARENT_MODE, // reaction (FPR_*): what the parent does in WM_COMMAND and WM_HSCROLL
    FOP_RAW,         // slot, message (index into FUZZ_RAW_MESSAGES), wParam, lParam
    FOP_BLOCK_KIND,  // flags (FBK_*): how the block is handed over from now on
    FOP_CAPTURE,     // target window: SetCapture of it; no window: ReleaseCapture
    FOP_SET_PARENT,  // slot, target window: SetParent (no window: none, a top-level control)
    FOP_STYLE,       // slot, bits: SetWindowLongA(GWL_STYLE) with these bits toggled
    FOP_SHOW,        // slot, n: ShowWindow with FUZZ_SHOW_COMMANDS[n]
    FOP_LIBRARY,     // every control destroyed, the library freed and loaded again
    FOP_REENTRY,     // trigger (FRT_*), reaction (FPR_*), slot: the parent's re-entry
    FOP_THREAD,      // n: the next n actions on a second UI thread with its own windows
    FOP_ACCESS,      // slot, method, child, x, y: a screen reader's call of the control's object
    FOP_WINEVENTS,   // n (bit 0): a WinEvent hook that reads the objects it hears of, or none
    FOP_WIDE,        // slot, wParam high, code, lParam high, lParam low: WM_USER with 64-bit
                     // arguments where WPARAM and LPARAM have 64 bits (the low halves elsewhere)
    FOP_SYSCOLOR,    // which (FUZZ_SYSCOLORS), value: SetSysColors (natively: under Wine it
                     // would change the prefix for good)
    FOP_SUBCLASS,    // slot, message (FUZZ_SUBCLASS_MESSAGES), reaction (FPR_*): the host
                     // subclasses the control and reacts before the control sees that message
    FOP_COUNT
};

// Operand kinds, as they are read and as the random generator makes them.
enum FuzzField : uint8_t {
    FF_NONE,
    FF_U8,     // a small selector or flags
    FF_KIND,   // FOP_CREATE's FCK_* bits
    FF_SLOT,   // a control slot (modulo FUZZ_MAX_CONTROLS)
    FF_TARGET, // a window: a slot, FUZZ_TARGET_PARENT, FUZZ_TARGET_OTHER, else none
    FF_WORD,   // a block word (modulo FUZZ_BLOCK_WORDS)
    FF_VK,     // a virtual key
    FF_COORD,  // i16, a coordinate
    FF_SIZE,   // u16, a control side: FuzzSize
    FF_VALUE,  // u32
    FF_CODE,   // one byte modulo FUZZ_CODE_MODULO, or FUZZ_CODE_WIDE and a full u32
};

#define FUZZ_MAX_FIELDS 5
struct FuzzOpInfo {
    const char *pszName;
    FuzzField aField[FUZZ_MAX_FIELDS];
    unsigned nWeight;  // how often the random generator picks it
};
extern const FuzzOpInfo FUZZ_OPS[FOP_COUNT];

#define FUZZ_CODE_WIDE 255
#define FUZZ_CODE_MODULO 40
#define FUZZ_MAX_CONTROLS 16
#define FUZZ_BLOCK_WORDS IMW_COUNT
#define FUZZ_TARGET_PARENT FUZZ_MAX_CONTROLS
#define FUZZ_TARGET_OTHER (FUZZ_MAX_CONTROLS + 1)  // a second top-level window
#define FUZZ_MAX_THREAD_ACTIONS 64
#define FUZZ_MAX_ACTIONS 400  // what one input plays at most

// FOP_CREATE kinds.
enum : unsigned {
    FCK_TRACKBAR = 1,  // else an ink meter
    FCK_DISABLED = 2,
    FCK_POPUP = 4,     // WS_POPUP without a parent
    FCK_BORDER = 8,
    FCK_HIDDEN = 16,   // no WS_VISIBLE
};

// FOP_BLOCK_KIND flags: the host's block as a real host may hand it over.
enum : unsigned {
    FBK_SHORT = 1,       // only the words the code reads, ending at a page that cannot be read
    FBK_READONLY = 2,    // in a read-only page
    FBK_MISALIGNED = 4,  // at an address 1 to 3 bytes off a word (bits 3, 4: which)
};

// What the parent does when a control notifies it, or when a re-entry trigger fires.
enum FuzzReaction : uint8_t {
    FPR_QUIET,        // nothing
    FPR_COMMANDS,     // sends commands back to the control
    FPR_DESTROY,      // destroys the control
    FPR_DESTROY_ALL,  // destroys itself, and so every child
    FPR_CAPTURE,      // takes the mouse capture
    FPR_RESIZE,       // makes the control one pixel wider
    FPR_HIDE,         // hides the control
    FPR_COUNT
};

// Re-entry triggers: messages of the parent that the reaction runs inside.
enum FuzzTrigger : uint8_t {
    FRT_ERASEBKGND,
    FRT_PAINT,
    FRT_PARENTNOTIFY,
    FRT_COUNT
};

// The messages of FOP_RAW, by index; those with pointers or handles get real ones (player).
extern const unsigned FUZZ_RAW_MESSAGES[];
extern const unsigned FUZZ_RAW_COUNT;
// The system colours the controls paint with (FOP_SYSCOLOR), and the messages a host's
// subclass reacts to (FOP_SUBCLASS).
extern const int FUZZ_SYSCOLORS[];
extern const unsigned FUZZ_SYSCOLOR_COUNT;
extern const unsigned FUZZ_SUBCLASS_MESSAGES[];
extern const unsigned FUZZ_SUBCLASS_COUNT;
extern const int FUZZ_SHOW_COMMANDS[];
extern const unsigned FUZZ_SHOW_COUNT;

// A control side from its field: most small (below 256), a field with the top four bits set
// up to 3000.
#define FUZZ_SMALL_SIZE 255
int FuzzSize(unsigned v);
// The same field with a side below 256 (what the capped campaign jobs make).
unsigned FuzzCapSize(unsigned v);

// One decoded action.
struct FuzzAction {
    uint8_t op;
    uint32_t a[FUZZ_MAX_FIELDS];  // the operands in table order, as read
};

// Reads actions from bytes.
class FuzzReader {
public:
    FuzzReader(const uint8_t *p, size_t n) : m_p(p), m_n(n), m_nRead(0) {}
    bool Empty() const { return m_n == 0; }
    // The next action; with pOffsets, where each operand starts (bytes read so far), for
    // rewriting operands in place.
    FuzzAction Next(size_t *pOffsets = nullptr);

private:
    unsigned U8();
    uint32_t Field(FuzzField f);
    const uint8_t *m_p;
    size_t m_n;
    size_t m_nRead;
};

// Writes actions as bytes.
struct FuzzWriter {
    std::vector<uint8_t> bytes;
    void U8(unsigned v) { bytes.push_back((uint8_t)v); }
    void U16(unsigned v) { U8(v & 0xFF); U8((v >> 8) & 0xFF); }
    void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
    void Action(const FuzzAction &a);
    // An action from its operands in table order.
    void Op(FuzzOp op, uint32_t a0 = 0, uint32_t a1 = 0, uint32_t a2 = 0, uint32_t a3 = 0,
            uint32_t a4 = 0);
};

// Writes a 32-bit boundary value (0, 1, -1, INT_MAX, INT_MIN, the 16-bit edges, ...) into one
// FF_VALUE operand of an input in place, the n-th of them (modulo their number): a mutation
// that reaches the operands at which arithmetic breaks, which random bytes seldom make.
void FuzzBoundaryOperand(uint8_t *p, size_t n, unsigned nWhich);

// Clears the top bits of every size field of an input in place (FuzzCapSize).
void FuzzCapSizes(uint8_t *p, size_t n);

// A random action, as a soak or a random scene plays them: small values mostly, anything
// sometimes. rng is the generator's state (any value but 0).
FuzzAction FuzzRandomAction(uint64_t &rng);
uint32_t FuzzRandom(uint64_t &rng);

// One action as text, for the replay's listing ("FOP_TB slot 3 code 2 value 5").
std::string FuzzDescribe(const FuzzAction &a);

// Reads a whole file; false when it cannot be read.
bool FuzzReadFile(const char *pszPath, std::vector<uint8_t> &bytes);
bool FuzzWriteFile(const std::string &path, const std::vector<uint8_t> &bytes);

#endif
