// The action player: plays the vocabulary's actions (actions.h) as a host does, on both
// targets: controls of both kinds in a parent window, the ink meter's parameter block in the
// ways a host may hand it over, a parent that reacts to notifications and re-enters from its
// own messages, and a second UI thread (under Wine; natively a second host on the same thread).
//
// The fuzzer, the replay of the stored corpus, the soak and the scene fuzzer all play through
// it, so an input found by one plays the same in the others.
#ifndef QV_FUZZ_PLAYER_H
#define QV_FUZZ_PLAYER_H

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "actions.h"
#include "model.h"

// Loads the control library (and the overlay pictures, when present) and registers the host
// window class. NULL when all went well, else what failed.
const char *PlayerStartUp();
HMODULE PlayerLibrary();

// How many words of the ink meter's block a code reads at most (words 0 up to that count);
// the slot codes read the word of the slot, 63 at most.
unsigned FuzzBlockWordsRead(uint32_t code);

// Bounds of the host's own work in one input (Play): the reactions of the parent, and the
// actions after a control larger than FUZZ_SMALL_SIZE appeared.
#define FUZZ_MAX_REACTIONS 64
#define FUZZ_MAX_LARGE_ACTIONS 24

class ActionPlayer {
public:
    // bKeepParent: the parent window stays from one input to the next (reset in between);
    // otherwise everything goes at End.
    explicit ActionPlayer(bool bKeepParent = true);
    ~ActionPlayer();
    ActionPlayer(const ActionPlayer &) = delete;
    ActionPlayer &operator=(const ActionPlayer &) = delete;

    // A fresh host: no controls, a cleared block, a quiet parent.
    void Begin();
    // Plays actions from the reader, at most nMax of them, within the bounds of one input.
    void Play(FuzzReader &in, size_t nMax = (size_t)-1);
    // Plays every action of the reader, each with the bounds of one input: a long session
    // (the soak, and its replay).
    void PlayAll(FuzzReader &in);
    void Play(const FuzzAction &a, FuzzReader &in);
    // Destroys every control and checks what they left: NULL, or what is wrong (a result or a
    // notification the host's commands do not give, a capture kept, a window that outlived its
    // parent, a GDI object left behind where our layer counts them).
    const char *End();
    // The host's windows and its controls (the capture may rest with them).
    bool Owns(HWND hwnd) const;

    HWND Parent() const { return m_hwndParent; }
    HWND Control(unsigned iSlot) const { return m_ahwnd[iSlot % FUZZ_MAX_CONTROLS]; }

    static LRESULT CALLBACK ParentProc(HWND, UINT, WPARAM, LPARAM);

private:
    struct Reaction {
        uint8_t nReaction;
        uint8_t iSlot;
    };
    // A command or click in progress: the notifications its control sent meanwhile.
    struct Frame {
        HWND hwnd;
        int nSeen;
        Frame *pOuter;
        bool bDisturbed;  // the host's subclass acted on the control meanwhile
    };
    // The host's subclass of a control (FOP_SUBCLASS).
    struct Subclass {
        HWND hwnd;
        WNDPROC pfnOld;
        UINT msg;
        uint8_t nReaction;
    };

    void EnsureParent();
    HWND Target(uint32_t t) const;
    void Create(const FuzzAction &a);
    void DestroyControls();
    void SendCommand(unsigned iSlot, uint32_t code, LPARAM lParam);
    LPARAM BlockArgument(uint32_t code);
    void Raw(const FuzzAction &a);
    void Ticks(unsigned n);
    void SecondThread(FuzzReader &in, unsigned n);
    void CycleLibrary();
    void Access(const FuzzAction &a);
    void SetSubclass(const FuzzAction &a);
    static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT OnSubclassMessage(HWND, UINT, WPARAM, LPARAM);
    void ReleaseObjects();
    void Dying(HWND hwnd);
    void PlayAction(const FuzzAction &a, FuzzReader &in);
    bool HostsOwn(HWND hwnd) const;
    int SlotOf(HWND hwnd) const;
    bool Listening(HWND hwnd) const;
    void Fault(const char *pszFormat, ...);
    // Every WM_USER the host sends, checked against the model.
    LRESULT Command(HWND hwnd, WPARAM code, LPARAM lParam);
    // WM_LBUTTONDOWN, with the ink meter's click notification checked.
    void Click(HWND hwnd, WPARAM wParam, LPARAM lParam);
    void CheckTrackBar(unsigned i);
    void CheckMeter(unsigned i);
    void CheckAccessible(unsigned i);
    // WM_ENABLE to a control, the model following it.
    void Enable(HWND hwnd, WPARAM wParam);
    void BeforeInput();
    void AfterInput();
    void CheckCapture(HWND hwndButtonUp);
    void CheckScroll(WPARAM wParam, LPARAM lParam);
    void CheckClick(WPARAM wParam, LPARAM lParam);
    void React(HWND hwndControl, unsigned nReaction);
    void ReactTo(unsigned nTrigger, HWND hwndChild);
    LRESULT OnParentMessage(HWND, UINT, WPARAM, LPARAM);

    bool m_bKeepParent;
    HWND m_hwndParent = NULL;
    HWND m_hwndOther = NULL;  // a second top-level window, for SetParent and the capture
    HWND m_ahwnd[FUZZ_MAX_CONTROLS] = {};
    unsigned m_nNext = 0;
    INT m_aBlock[FUZZ_BLOCK_WORDS] = {};
    unsigned m_nBlockKind = 0;
    uint8_t *m_pPages = nullptr;  // two pages: the block's, then one that cannot be read
    DWORD m_dwProtect = 0;        // the block page's protection now
    unsigned m_nNotifyReaction = FPR_QUIET;
    Reaction m_aReentry[FRT_COUNT] = {};
    int m_nDepth = 0;             // nesting of the parent's reactions, so they stay bounded
    unsigned m_nReactionsLeft = FUZZ_MAX_REACTIONS;
    bool m_bLarge = false;        // a control larger than FUZZ_SMALL_SIZE was made
    ActionPlayer *m_pSecond = nullptr;  // natively, the second host (SecondThread)
    ActionPlayer *m_pFirst = nullptr;   // natively, in the second host: the first

    // The model of what the host set (model.h), per slot, and what the checks found.
    bool m_abTrack[FUZZ_MAX_CONTROLS] = {};
    TrackModel m_aTrack[FUZZ_MAX_CONTROLS];
    MeterModel m_aMeter[FUZZ_MAX_CONTROLS];
    int m_iCreating = -1;         // the slot whose control CreateWindowEx is making
    Frame *m_pFrame = nullptr;
    bool m_bInInput = false;      // an action whose moves the model does not follow
    struct Before {
        HWND hwnd;
        uint32_t nPos;
        bool bKnown, bInRange, bListening, bCommanded;
        unsigned nMoves;
    } m_aBefore[FUZZ_MAX_CONTROLS] = {};
    HWND m_hwndHostCapture = NULL;  // the window the host last gave the capture
    // A client's objects (FOP_ACCESS), kept after their control's destruction, and whose.
    void *m_aObject[FUZZ_MAX_CONTROLS] = {};
    HWND m_ahwndObject[FUZZ_MAX_CONTROLS] = {};
    Subclass m_aSubclass[FUZZ_MAX_CONTROLS] = {};
    bool m_bProbing = false;     // the player's own reads: the subclass does not act on them
    HWND m_hwndEnabling = NULL;  // the control a WM_ENABLE is on its way to (Enable)
    bool m_bColorsChanged = false;
    const char *m_pszFault = nullptr;
    char m_szFault[240] = {};
};

// Plays every display code and track bar state once, then takes the count of GDI objects that
// PlayInput compares with (natively; Wine keeps no count). NULL, or what went wrong in it.
const char *PlayerWarmUp(ActionPlayer &player);

// Plays one input as the fuzzer does (at most FUZZ_MAX_ACTIONS actions) and checks it
// afterwards: NULL, or what went wrong (the sanitizers report for themselves).
const char *PlayInput(ActionPlayer &player, const uint8_t *p, size_t n);
// The same for a long session: every action, as the soak plays them.
const char *PlaySession(ActionPlayer &player, const uint8_t *p, size_t n);

#endif
