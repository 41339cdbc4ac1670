# Cross-build for 64-bit Windows (x86-64 PE32+) with Debian's mingw-w64; tests under Wine64.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QV_MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
