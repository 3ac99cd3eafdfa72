add_library(tavlix_filedata STATIC
  deltagerfil.cpp
  emnefil.cpp
  filnavne.cpp
  linjeregler.cpp
)
target_include_directories(tavlix_filedata PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavlix_filedata PUBLIC tavlix_platform_core)
