# The web build: Emscripten's own toolchain file, found beside the emcc on the path (Debian's
# package or an emsdk). Emscripten's JavaScript optimizer needs the acorn parser; Debian ships
# it among its node modules, so every link runs with those on NODE_PATH.
find_program(QV_EMCC emcc REQUIRED)
get_filename_component(QV_EMCC_REAL "${QV_EMCC}" REALPATH)
get_filename_component(QV_EMSCRIPTEN_ROOT "${QV_EMCC_REAL}" DIRECTORY)
include(${QV_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

if(EXISTS /usr/share/nodejs/acorn)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
  set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
endif()
