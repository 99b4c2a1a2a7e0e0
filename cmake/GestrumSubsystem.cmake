# One static library per subsystem, with the subsystems it may use stated.
#
# A subsystem's headers are reached as "<subsystem>/Header.h" through an
# include folder of its own that holds only a link to its source folder, so
# a target sees the headers of the subsystems it depends on and no others:
# an include going the wrong way does not compile.
#
#   gestrum_subsystem(registry DEPENDS settings)            behaviour, src/registry
#   gestrum_subsystem(registry UI DEPENDS shell)            windows, src/registry/ui
#
# The behaviour of a subsystem links QtCore (and what its dependencies link);
# its windows link the subsystem's behaviour and QtWidgets. DEPENDS of a UI
# part names other subsystems' UI parts.

function(_gestrum_include_folder subsystem out)
  set(folder ${CMAKE_BINARY_DIR}/include/${subsystem})
  if(NOT EXISTS ${folder}/${subsystem})
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${GESTRUM_SOURCE_ROOT}/${subsystem} ${folder}/${subsystem} SYMBOLIC)
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

function(gestrum_subsystem subsystem)
  cmake_parse_arguments(ARG "UI" "" "DEPENDS;LIBRARIES" ${ARGN})
  _gestrum_include_folder(${subsystem} include_folder)
  if(ARG_UI)
    set(target gestrum_${subsystem}_ui)
    set(source_folder ${GESTRUM_SOURCE_ROOT}/${subsystem}/ui)
    file(GLOB sources CONFIGURE_DEPENDS ${source_folder}/*.cpp ${source_folder}/*.h
         ${source_folder}/*.ui)
  else()
    set(target gestrum_${subsystem})
    set(source_folder ${GESTRUM_SOURCE_ROOT}/${subsystem})
    file(GLOB sources CONFIGURE_DEPENDS ${source_folder}/*.cpp ${source_folder}/*.h)
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${include_folder})
  if(ARG_UI)
    target_link_libraries(${target} PUBLIC gestrum_${subsystem} Qt6::Gui Qt6::Widgets)
    foreach(dependency ${ARG_DEPENDS})
      target_link_libraries(${target} PUBLIC gestrum_${dependency}_ui)
    endforeach()
  else()
    target_link_libraries(${target} PUBLIC Qt6::Core)
    foreach(dependency ${ARG_DEPENDS})
      target_link_libraries(${target} PUBLIC gestrum_${dependency})
    endforeach()
  endif()
  if(ARG_LIBRARIES)
    target_link_libraries(${target} PUBLIC ${ARG_LIBRARIES})
  endif()
endfunction()
