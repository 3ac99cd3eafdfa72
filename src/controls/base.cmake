# Canvas, colours, frame painter and compound text.
add_library(tavlix_controls_base STATIC
  ${CMAKE_CURRENT_LIST_DIR}/canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/compotekst.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ramme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tcolor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tfont.cpp
)
target_include_directories(tavlix_controls_base PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(tavlix_controls_base PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
