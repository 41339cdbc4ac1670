# Common pieces of both targets.
#
# qv_win32_api: the interface target that gives a program or library the Win32 API of the
# target: on Windows the system libraries, on Linux our platform layer and its headers.

add_library(qv_win32_api INTERFACE)
if(QV_WIN32)
  target_compile_definitions(qv_win32_api INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX)
  target_link_libraries(qv_win32_api INTERFACE user32 gdi32 kernel32)
  # What an accessibility server or client links besides (natively in the platform layer).
  # uuid first: x86-64 mingw-w64's liboleacc.a also defines IID_IAccessible as an import
  # thunk (code), and the first library that defines a symbol wins.
  set(QV_ACCESSIBILITY_LIBS uuid oleacc ole32 oleaut32)
else()
  target_include_directories(qv_win32_api INTERFACE ${CMAKE_SOURCE_DIR}/platform/include)
  target_link_libraries(qv_win32_api INTERFACE qvplatform)
endif()
# The controls' public header, include/qvcontrols.h: the library and every host take the
# host-visible numbers from it.
target_include_directories(qv_win32_api INTERFACE ${CMAKE_SOURCE_DIR}/include)

# Test and host programs: static on Windows so that no MinGW runtime DLL has to be copied.
function(qv_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE qv_win32_api)
  if(QV_WIN32)
    target_link_options(${name} PRIVATE -static)
  else()
    # LoadLibraryA looks beside the executable; keep the platform layer found at run time.
    set_target_properties(${name} PROPERTIES BUILD_RPATH "${CMAKE_BINARY_DIR}")
  endif()
endfunction()

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
