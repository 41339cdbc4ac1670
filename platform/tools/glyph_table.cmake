# The web build's glyph table: qvglyphs, a program of the build machine, renders it with the
# native build's FreeType source (included from platform/CMakeLists.txt), with the faces and
# sizes that QV_WEB_GLYPH_FACES names. Text the table does not hold draws nothing.
# The controls' only text is the ink meter's percent label: Arial at 1 to 9 points, at 96
# pixels per inch character heights of 1 to 12 pixels.
set(QV_WEB_GLYPH_FACES "Arial:1-12" CACHE STRING
    "Faces and character heights in pixels of the web build's glyph table: FACE:MIN-MAX;...")
find_program(QV_HOST_CXX NAMES c++ g++ clang++ REQUIRED)
find_program(QV_HOST_PKG_CONFIG pkg-config REQUIRED)
execute_process(COMMAND ${QV_HOST_PKG_CONFIG} --cflags --libs freetype2
                OUTPUT_VARIABLE QV_HOST_FREETYPE OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE QV_HOST_FREETYPE_FOUND)
if(NOT QV_HOST_FREETYPE_FOUND EQUAL 0)
  message(FATAL_ERROR "FreeType of the build machine not found (pkg-config freetype2): install libfreetype-dev")
endif()
separate_arguments(QV_HOST_FREETYPE UNIX_COMMAND "${QV_HOST_FREETYPE}")
set(QVGLYPHS ${CMAKE_CURRENT_BINARY_DIR}/qvglyphs)
set(QV_GLYPHS_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tools/qvglyphs.cpp ${CMAKE_CURRENT_SOURCE_DIR}/gdi/gdi_font_freetype.cpp)
add_custom_command(OUTPUT ${QVGLYPHS}
  COMMAND ${QV_HOST_CXX} -std=c++17 -O1 -I ${CMAKE_CURRENT_SOURCE_DIR}/include -I ${CMAKE_CURRENT_SOURCE_DIR}/gdi
          ${QV_GLYPHS_SOURCES} ${QV_HOST_FREETYPE} -o ${QVGLYPHS}
  DEPENDS ${QV_GLYPHS_SOURCES} ${CMAKE_CURRENT_SOURCE_DIR}/gdi/gdi_font.h
  COMMENT "Building the glyph table's renderer for the build machine" VERBATIM)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/glyph_table.inc
  COMMAND ${QVGLYPHS} ${CMAKE_CURRENT_BINARY_DIR}/glyph_table.inc ${QV_WEB_GLYPH_FACES}
  DEPENDS ${QVGLYPHS}
  COMMENT "Rendering the glyph table" VERBATIM)
target_sources(qvplatform PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/glyph_table.inc)
target_include_directories(qvplatform PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
