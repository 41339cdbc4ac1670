# cmake --install: the package a host builds against.
#
#   bin/x86/qvlib.dll, bin/x86/qvoverlay.dll  Windows, the i686 build (no import library: the
#   bin/x64/qvlib.dll, bin/x64/qvoverlay.dll  DLL exports nothing), or the x86-64 build; the
#                                           two builds install into one prefix side by side
#   lib/libqvlib.so, libqvoverlay.so,       Linux, with the platform layer the host links and
#   lib/libqvplatform.so, include/qvplatform/   its Win32 headers
#   include/qvcontrols.h
#   share/doc/qvcontrols/                   README (the package's), docs/ (the reference and the hosting guide),
#                                           examples/ (the examples' sources)
#   lib/cmake/QVControls/                   find_package(QVControls), the mingw-w64 toolchain files
include(CMakePackageConfigHelpers)

# The version is the public header's (QV_VERSION_MAJOR ... _BUILD), the numbers the version
# resource is built from.
set(QV_VERSION "")
foreach(part MAJOR MINOR PATCH BUILD)
  file(STRINGS ${CMAKE_SOURCE_DIR}/include/qvcontrols.h line REGEX "^#define QV_VERSION_${part} +[0-9]+")
  string(REGEX REPLACE "^#define QV_VERSION_${part} +([0-9]+).*" "\\1" number "${line}")
  list(APPEND QV_VERSION ${number})
endforeach()
list(JOIN QV_VERSION "." QV_VERSION)

if(QV_WIN32)
  qvcontrols_windows_arch(QV_WINDOWS_ARCH)
  install(FILES $<TARGET_FILE:qvlib> $<TARGET_FILE:qvoverlay> DESTINATION bin/${QV_WINDOWS_ARCH})
else()
  # Installed beside each other: the platform layer finds the library in its own directory.
  set_target_properties(qvlib qvoverlay qvplatform PROPERTIES INSTALL_RPATH "$ORIGIN")
  install(TARGETS qvlib qvoverlay qvplatform LIBRARY DESTINATION lib)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/platform/include/ DESTINATION include/qvplatform)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/include/qvcontrols.h DESTINATION include)

set(QV_DOC_DIR share/doc/qvcontrols)
# The package's own README (the repository's speaks of building this project).
install(FILES ${CMAKE_SOURCE_DIR}/cmake/README.package.md DESTINATION ${QV_DOC_DIR} RENAME README.md)
if(EXISTS ${CMAKE_SOURCE_DIR}/docs)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${QV_DOC_DIR}/docs)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${QV_DOC_DIR}/examples)

set(QV_CMAKE_DIR lib/cmake/QVControls)
configure_file(${CMAKE_SOURCE_DIR}/cmake/QVControlsConfig.cmake.in
               ${CMAKE_BINARY_DIR}/QVControlsConfig.cmake @ONLY)
# A Windows package serves both pointer sizes (the configuration picks the DLLs), so its
# version file does not hold the building one against the host.
set(QV_VERSION_ARCH)
if(QV_WIN32)
  set(QV_VERSION_ARCH ARCH_INDEPENDENT)
endif()
write_basic_package_version_file(${CMAKE_BINARY_DIR}/QVControlsConfigVersion.cmake
                                 VERSION ${QV_VERSION} COMPATIBILITY SameMajorVersion ${QV_VERSION_ARCH})
install(FILES ${CMAKE_BINARY_DIR}/QVControlsConfig.cmake ${CMAKE_BINARY_DIR}/QVControlsConfigVersion.cmake
              ${CMAKE_SOURCE_DIR}/cmake/QVControlsHost.cmake
              ${CMAKE_SOURCE_DIR}/resources/embed.cmake ${CMAKE_SOURCE_DIR}/resources/embed.cpp.in
              # The mingw-w64 toolchain files, for hosts that cross-build for Windows.
              ${CMAKE_SOURCE_DIR}/cmake/mingw.cmake ${CMAKE_SOURCE_DIR}/cmake/mingw-i686.cmake
              ${CMAKE_SOURCE_DIR}/cmake/mingw-x86_64.cmake
        DESTINATION ${QV_CMAKE_DIR})
