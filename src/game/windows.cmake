# The game windows: the board, the control panel and the About window, and the
# wiring of every window of the program.
add_library(tavlix_windows STATIC
  aboutbox.cpp
  billeder.cpp
  bogstavtaster.cpp
  genvejsvagt.cpp
  hintrouter.cpp
  kontrolform.cpp
  mainform.cpp
  pointform.cpp
  tavleskaerm.cpp
  tavlixfonts.cpp
  tavlixvinduer.cpp
)
target_include_directories(tavlix_windows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavlix_windows PUBLIC tavlix_engine tavlix_controls tavlix_editors
                      tavlix_settings tavlix_info tavlix_platform Qt6::Widgets)
