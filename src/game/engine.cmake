add_library(tavlix_engine STATIC
  fortryd.cpp
  gemtspil.cpp
  lykkehjul.cpp
  options.cpp
  pointrettelse.cpp
  spilstyring.cpp
  tavlixfiler.cpp
  tavlixspil.cpp
)
target_include_directories(tavlix_engine PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavlix_engine PUBLIC tavlix_platform_core tavlix_filedata)
