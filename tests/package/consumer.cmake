# cmake -DBUILDS=... -DPREFIX=... -DSOURCE=... -DWORK=... -DWIN32_TARGET=ON|OFF
#       [-DTOOLCHAINS=... -DARCHS=...] [-DABSENT_TOOLCHAIN=...] -P consumer.cmake
# Installs every build tree of BUILDS into PREFIX (the Windows ones side by side, each into
# bin/ARCH), checks the layout, then for each toolchain of TOOLCHAINS (none: the build
# machine's compiler) configures, builds and tests SOURCE/tests/consumer in WORK against
# PREFIX only; the consumer made with toolchain i must find the DLLs of ARCHS' entry i. With
# ABSENT_TOOLCHAIN, an architecture whose DLLs the package lacks: the consumer's
# find_package must fail there, saying so. A toolchain is named by its file in cmake/, but
# the consumer uses the package's copy of it (lib/cmake/QVControls), as a host does; only
# its Wine is the project's headless one of the architecture (QV_MINGW_WINE, which the
# package's file lets a host choose), not the system's default prefix.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}")
  endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX} ${WORK})
foreach(build ${BUILDS})
  run(${CMAKE_COMMAND} --install ${build} --prefix ${PREFIX})
endforeach()

set(expected include/qvcontrols.h lib/cmake/QVControls/QVControlsConfig.cmake
    lib/cmake/QVControls/QVControlsConfigVersion.cmake lib/cmake/QVControls/QVControlsHost.cmake
    share/doc/qvcontrols/README.md share/doc/qvcontrols/docs/hosting.md
    share/doc/qvcontrols/docs/pictures/im-10.png share/doc/qvcontrols/examples/CMakeLists.txt
    share/doc/qvcontrols/examples/inkstatus/inkstatus.c
    lib/cmake/QVControls/mingw-i686.cmake lib/cmake/QVControls/mingw-x86_64.cmake
    lib/cmake/QVControls/mingw.cmake)
if(WIN32_TARGET)
  foreach(arch ${ARCHS})
    list(APPEND expected bin/${arch}/qvlib.dll bin/${arch}/qvoverlay.dll)
  endforeach()
else()
  list(APPEND expected lib/libqvlib.so lib/libqvoverlay.so lib/libqvplatform.so
       include/qvplatform/windows.h)
endif()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the package lacks ${f}")
  endif()
endforeach()
# The README is the package's, not the repository's (which speaks of building the project).
file(READ ${PREFIX}/share/doc/qvcontrols/README.md readme)
if(readme MATCHES "scripts/test" OR NOT readme MATCHES "SHA256SUMS")
  message(FATAL_ERROR "share/doc/qvcontrols/README.md is not the package's README")
endif()
# The library exports nothing: there is no import library to install.
file(GLOB_RECURSE implibs ${PREFIX}/*.a ${PREFIX}/*.lib)
if(implibs)
  message(FATAL_ERROR "the package holds link libraries: ${implibs}")
endif()

set(configure ${CMAKE_COMMAND} -S ${SOURCE}/tests/consumer -G Ninja
    -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_BUILD_TYPE=Release)
if(NOT TOOLCHAINS)
  run(${configure} -B ${WORK})
  run(${CMAKE_COMMAND} --build ${WORK})
  run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK} --output-on-failure)
  return()
endif()
# shipped(VAR TOOLCHAIN): the package's copy of the toolchain file TOOLCHAIN.
function(shipped var toolchain)
  get_filename_component(name ${toolchain} NAME)
  set(file ${PREFIX}/lib/cmake/QVControls/${name})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the package does not ship the toolchain file ${name}")
  endif()
  set(${var} ${file} PARENT_SCOPE)
endfunction()
list(APPEND configure -DQV_MINGW_WINE=${SOURCE}/scripts/wine-run)
if(ABSENT_TOOLCHAIN)
  shipped(absent ${ABSENT_TOOLCHAIN})
  execute_process(COMMAND ${configure} -B ${WORK}/absent -DCMAKE_TOOLCHAIN_FILE=${absent}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(rc EQUAL 0 OR NOT out MATCHES "has no x(86|64) DLLs")
    message(FATAL_ERROR "a package without the DLLs of ${ABSENT_TOOLCHAIN} was found:\n${out}")
  endif()
endif()
foreach(toolchain arch IN ZIP_LISTS TOOLCHAINS ARCHS)
  set(work ${WORK}/${arch})
  shipped(file ${toolchain})
  run(${configure} -B ${work} -DCMAKE_TOOLCHAIN_FILE=${file} -DQV_EXPECT_ARCH=${arch})
  run(${CMAKE_COMMAND} --build ${work})
  run(${CMAKE_CTEST_COMMAND} --test-dir ${work} --output-on-failure)
endforeach()
