# cmake -DBUILD=... -DPREFIX=... -DSOURCE=... -DWORK=... -DWIN32_TARGET=ON|OFF [-DTOOLCHAIN=...]
#   -P consumer.cmake
# Installs the build tree BUILD into PREFIX, checks the layout, then configures, builds and
# tests SOURCE/tests/consumer in WORK against PREFIX only.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}")
  endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX} ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX})

set(expected include/qvcontrols.h lib/cmake/QVControls/QVControlsConfig.cmake
    lib/cmake/QVControls/QVControlsConfigVersion.cmake lib/cmake/QVControls/QVControlsHost.cmake
    share/doc/qvcontrols/README.md share/doc/qvcontrols/docs/hosting.md
    share/doc/qvcontrols/docs/pictures/im-10.png share/doc/qvcontrols/examples/CMakeLists.txt
    share/doc/qvcontrols/examples/inkstatus/inkstatus.c)
if(WIN32_TARGET)
  list(APPEND expected bin/qvlib.dll bin/qvoverlay.dll)
else()
  list(APPEND expected lib/libqvlib.so lib/libqvoverlay.so lib/libqvplatform.so
       include/qvplatform/windows.h)
endif()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "the package lacks ${f}")
  endif()
endforeach()
# The library exports nothing: there is no import library to install.
file(GLOB_RECURSE implibs ${PREFIX}/*.a ${PREFIX}/*.lib)
if(implibs)
  message(FATAL_ERROR "the package holds link libraries: ${implibs}")
endif()

set(configure ${CMAKE_COMMAND} -S ${SOURCE}/tests/consumer -B ${WORK} -G Ninja
    -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_BUILD_TYPE=Release)
if(TOOLCHAIN)
  list(APPEND configure -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
endif()
run(${configure})
run(${CMAKE_COMMAND} --build ${WORK})
run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK} --output-on-failure)
