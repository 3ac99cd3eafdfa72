# The game windows: the board, the control panel and the About window.
add_library(tavlix_windows STATIC
  aboutbox.cpp
  billeder.cpp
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
target_link_libraries(tavlix_windows PUBLIC tavlix_engine tavlix_controls tavlix_info tavlix_platform
  Qt6::Widgets)

# The editors and the settings window are added after this folder; link them once
# the whole project is read.
function(tavlix_windows_optional)
  if(TARGET tavlix_editors)
    target_link_libraries(tavlix_windows PUBLIC tavlix_editors)
    target_compile_definitions(tavlix_windows PUBLIC TAVLIX_HAS_EDITORS)
  endif()
  if(TARGET tavlix_settings)
    target_link_libraries(tavlix_windows PUBLIC tavlix_settings)
    target_compile_definitions(tavlix_windows PUBLIC TAVLIX_HAS_SETTINGS)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tavlix_windows_optional)
