# FreeType renders the GDI's text.
find_package(Freetype REQUIRED)
target_link_libraries(qvplatform PRIVATE Freetype::Freetype)
