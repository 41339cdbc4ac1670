// A host's copy of either class (GetClassInfoA with the library's handle, a new name, the same
// window procedure) reads as the original does: the object comes from the window procedure,
// whatever the class is called.
#include <string>

#include "access_fixture.h"
#include "qvcontrols.h"

namespace {

// Registers a second class from the library's own class data, creates one window of the original
// and one of the copy, sends both the same messages and compares what their accessible objects
// report. The comparison is relative: apart from the final success check, no expected role, state
// or text is spelled out.
class SuperclassAccessTest : public AccessTest {
protected:
    void TearDown() override
    {
        // UnregisterClassA fails while a window of the class exists, so the base teardown has to
        // come first.
        AccessTest::TearDown();
        for (const std::string &name : m_registered)
            UnregisterClassA(name.c_str(), GetModuleHandleA(NULL));
    }
    // A window of the host's copy of pszClass, named pszSuper.
    HWND CreateCopy(const char *pszClass, const char *pszSuper, int x, int y, int cx, int cy)
    {
        WNDCLASSA wc;
        if (!GetClassInfoA(m_hLib, pszClass, &wc))
            return nullptr;
        // The window procedure and extra bytes stay as the library set them; only owner and name
        // change. TearDown must unregister with this same module handle.
        wc.hInstance = GetModuleHandleA(NULL);
        wc.lpszClassName = pszSuper;
        if (!RegisterClassA(&wc))
            return nullptr;
        // Recorded only after registration succeeded, so TearDown never unregisters a class this
        // test did not register.
        m_registered.push_back(pszSuper);
        return CreateChild(pszSuper, wc.hInstance, m_hwndHost, x, y, cx, cy);
    }
    std::vector<std::string> m_registered;
};

TEST_F(SuperclassAccessTest, CopiesReadAsTheOriginals)
{
    InkMeterParams block = {};
    block.anInk[IMW_SELECTOR] = INKSET_CMY;
    block.anInk[IMW_FIRST_COLOR] = 30;
    block.anInk[IMW_FIRST_COLOR + 1] = 60;
    struct {
        const char *pszClass, *pszSuper;
        int cx, cy;
    } const cases[] = {
        {QV_INKMETER_CLASS, "HostInkMeter", 70, 100},
        {QV_TRACKBAR_CLASS, "HostTrackBar", 129, 30},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pszSuper);
        HWND hwndOrig = CreateControl(c.pszClass, 0, 0, c.cx, c.cy);
        HWND hwndCopy = CreateCopy(c.pszClass, c.pszSuper, 0, c.cy + 5, c.cx, c.cy);
        ASSERT_TRUE(hwndOrig && hwndCopy);
        for (HWND hwnd : {hwndOrig, hwndCopy}) {
            // Width 70 marks the ink meter row of the table; a new size there must be changed here
            // too.
            if (c.cx == 70) {
                SendMessageA(hwnd, WM_USER, IMC_COLOR_SETUP, (LPARAM)&block);
                SendMessageA(hwnd, WM_USER, IMC_COLOR_LEVELS, (LPARAM)&block);
            } else {
                // The range must precede the position: in the initial 0..1 range, 12 would fall
                // back to the minimum.
                SendMessageA(hwnd, WM_USER, TBC_SETRANGE, MAKELPARAM(5, 50));
                SendMessageA(hwnd, WM_USER, TBC_SETPOS, 12);
            }
        }
        AccRef orig(ObjectOf(hwndOrig)), copy(ObjectOf(hwndCopy));
        ASSERT_TRUE(orig && copy);
        EXPECT_EQ(AccRole(copy.get()), AccRole(orig.get()));
        EXPECT_EQ(AccState(copy.get()), AccState(orig.get()));
        EXPECT_EQ(AccChildCount(copy.get()), AccChildCount(orig.get()));
        AccText origValue = AccValue(orig.get()), copyValue = AccValue(copy.get());
        EXPECT_EQ(Describe(copyValue), Describe(origValue));
        // Child ids start at 1, since 0 is CHILDID_SELF.
        for (LONG id = 1; id <= AccChildCount(orig.get()); id++) {
            EXPECT_EQ(Describe(AccName(copy.get(), id)), Describe(AccName(orig.get(), id))) << id;
            EXPECT_EQ(Describe(AccValue(copy.get(), id)), Describe(AccValue(orig.get(), id))) << id;
        }
        // A live control's answer, not the disconnected object's.
        EXPECT_EQ(copyValue.hr, S_OK);
        DestroyWindow(hwndOrig);
        DestroyWindow(hwndCopy);
    }
}

}  // namespace
