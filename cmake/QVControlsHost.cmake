# Functions for host programs of the QV controls, used by this project's examples and by
# hosts that find the installed package (find_package(QVControls) includes this file).
#
#   qvcontrols_add_resources(TARGET FILE.rc...)
#       compiles the resource scripts into the program: on Windows as usual (the project
#       enables the RC language); on Linux with windres into the standard .res format, which
#       the platform layer's FindResourceA reads from the program (QvModuleResources).
#   qvcontrols_copy_runtime(TARGET)
#       copies qvlib.dll and qvoverlay.dll beside a Windows program after each build, where
#       LoadLibraryA finds them first; on Linux the platform layer finds libqvlib.so in its own
#       directory, so nothing is copied.
#   qvcontrols_windows_arch(VAR)
#       sets VAR to the Windows package's folder of the project's pointer size: x86 (32-bit,
#       i686) or x64 (64-bit, x86-64), the DLLs' place bin/x86 or bin/x64.
#
# The caller sets QVControls_INCLUDE_DIR (the directory of qvcontrols.h, which resource scripts
# may include), QVCONTROLS_EMBED_DIR (the directory of embed.cmake and embed.cpp.in) and, for
# the copy, QVControls_DLL and QVControls_OVERLAY_DLL.

function(qvcontrols_windows_arch var)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(${var} x64 PARENT_SCOPE)
  else()
    set(${var} x86 PARENT_SCOPE)
  endif()
endfunction()

function(qvcontrols_add_resources target)
  if(WIN32)
    target_sources(${target} PRIVATE ${ARGN})
    return()
  endif()
  find_program(QVCONTROLS_WINDRES NAMES i686-w64-mingw32-windres x86_64-w64-mingw32-windres windres REQUIRED)
  string(MAKE_C_IDENTIFIER ${target} module)
  foreach(rc ${ARGN})
    get_filename_component(rcfile ${rc} ABSOLUTE)
    get_filename_component(stem ${rc} NAME_WE)
    get_filename_component(rcdir ${rcfile} DIRECTORY)
    set(res ${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}.res)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}_res.c)
    add_custom_command(OUTPUT ${res}
      COMMAND ${QVCONTROLS_WINDRES} -O res -I ${rcdir} -I ${QVControls_INCLUDE_DIR} ${rcfile} ${res}
      DEPENDS ${rcfile}
      COMMENT "Compiling ${rc}" VERBATIM)
    add_custom_command(OUTPUT ${source}
      COMMAND ${CMAKE_COMMAND} -DRES=${res} -DOUT=${source} -DMODULE=${module}_${stem}
              -DTEMPLATE=${QVCONTROLS_EMBED_DIR}/embed.cpp.in -P ${QVCONTROLS_EMBED_DIR}/embed.cmake
      DEPENDS ${res} VERBATIM)
    target_sources(${target} PRIVATE ${source})
  endforeach()
  # The platform layer looks the program's resources up by name in its dynamic symbols.
  set_target_properties(${target} PROPERTIES ENABLE_EXPORTS ON)
endfunction()

function(qvcontrols_copy_runtime target)
  if(NOT WIN32)
    return()
  endif()
  foreach(dll ${QVControls_DLL} ${QVControls_OVERLAY_DLL})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${dll} $<TARGET_FILE_DIR:${target}>
      VERBATIM)
  endforeach()
endfunction()
