# Field grids: core, text grids, buttons, tool grids and lists.
add_library(tavlix_controls_felter STATIC
  ${CMAKE_CURRENT_LIST_DIR}/grundfelt.cpp
  ${CMAKE_CURRENT_LIST_DIR}/propvar.h
  ${CMAKE_CURRENT_LIST_DIR}/propvar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/samspil.h
  ${CMAKE_CURRENT_LIST_DIR}/samspil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/feltbit.h
  ${CMAKE_CURRENT_LIST_DIR}/rulbar.h
  ${CMAKE_CURRENT_LIST_DIR}/felter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tekstfelter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/musover.cpp
  ${CMAKE_CURRENT_LIST_DIR}/knabber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toolknabber.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gittertilgang.cpp
  ${CMAKE_CURRENT_LIST_DIR}/feltertilgang.cpp
)
target_include_directories(tavlix_controls_felter PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tavlix_controls_felter PUBLIC tavlix_controls_base)
