// System colours changed for one test and put back afterwards: under Wine a change made with
// SetSysColors stays in the prefix's registry for later runs otherwise.
#ifndef QV_TESTS_SYSCOLORS_H
#define QV_TESTS_SYSCOLORS_H

#include <windows.h>

#include <initializer_list>
#include <utility>
#include <vector>

class SysColors {
public:
    // (COLOR_... index, new colour) pairs, set at once.
    explicit SysColors(std::initializer_list<std::pair<INT, COLORREF>> colours);
    ~SysColors();
    SysColors(const SysColors &) = delete;
    SysColors &operator=(const SysColors &) = delete;

private:
    std::vector<INT> index_;
    std::vector<COLORREF> saved_;
};

#endif
