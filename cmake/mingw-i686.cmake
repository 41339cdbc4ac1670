# Cross-build for 32-bit Windows (i686 PE32) with Debian's mingw-w64; tests under Wine.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(QV_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
