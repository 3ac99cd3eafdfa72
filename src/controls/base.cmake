# Canvas, colours, frame painter and compound text. Add sources as they land.
add_library(tavlix_controls_base INTERFACE)
target_include_directories(tavlix_controls_base INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavlix_controls_base INTERFACE Qt6::Core Qt6::Gui Qt6::Widgets)
