# Header-only until the first source lands; then make it a STATIC library.
add_library(tavlix_filedata INTERFACE)
target_include_directories(tavlix_filedata INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavlix_filedata INTERFACE tavlix_platform)
