# Schema grids: cells with header rows and columns, their texts and interaction.
add_library(tavlix_controls_skema STATIC
  ${CMAKE_CURRENT_LIST_DIR}/xfelter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xfelter.h
  ${CMAKE_CURRENT_LIST_DIR}/xtekst.cpp
  ${CMAKE_CURRENT_LIST_DIR}/xtekst.h
  ${CMAKE_CURRENT_LIST_DIR}/skema.cpp
  ${CMAKE_CURRENT_LIST_DIR}/skema.h
  ${CMAKE_CURRENT_LIST_DIR}/skematilgang.cpp
)
target_include_directories(tavlix_controls_skema PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tavlix_controls_skema PUBLIC tavlix_controls_felter tavlix_controls_base)
