# The topic and participant editors, the question window and their logic.
add_library(tavlix_editors STATIC
  editordialog.cpp
  editoricons.cpp
  entrylist.cpp
  emneliste.cpp
  filelistbox.cpp
  shelving.cpp
  spmform.cpp
  emneform.cpp
  deltagerform.cpp
  editorgateway.cpp
  fileeditor.cpp
)
target_include_directories(tavlix_editors PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(tavlix_editors PUBLIC tavlix_filedata tavlix_platform Qt6::Widgets)
