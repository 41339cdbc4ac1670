# What the two mingw-w64 toolchain files share: Debian's cross compilers of the posix thread
# model for QV_MINGW_TRIPLET (i686-w64-mingw32 or x86_64-w64-mingw32); tests run under Wine
# through scripts/wine-run, which picks the prefix of the program's architecture.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${QV_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QV_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QV_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${QV_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
else()
  # Installed with the package (lib/cmake/QVControls): tests run under the system's Wine.
  find_program(QV_MINGW_WINE NAMES wine)
  if(QV_MINGW_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QV_MINGW_WINE})
  endif()
endif()
