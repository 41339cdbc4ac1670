#include "syscolors.h"

SysColors::SysColors(std::initializer_list<std::pair<INT, COLORREF>> colours)
{
    std::vector<COLORREF> cr;
    for (const auto &c : colours) {
        index_.push_back(c.first);
        saved_.push_back(GetSysColor(c.first));
        cr.push_back(c.second);
    }
    SetSysColors((int)index_.size(), index_.data(), cr.data());
}

SysColors::~SysColors()
{
    SetSysColors((int)index_.size(), index_.data(), saved_.data());
}
