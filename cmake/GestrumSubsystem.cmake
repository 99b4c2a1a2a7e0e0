# One static library per subsystem, with the subsystems it may use stated.
#
# A subsystem's headers are reached as "<subsystem>/Header.h" (behaviour)
# and "<subsystem>/ui/Header.h" (windows) through include folders of their
# own: the behaviour's holds a link to each of its headers, the windows' a
# link to their folder. So a target sees the headers of the parts it depends
# on and no others (a window no other window it does not name, behaviour no
# window at all): an include going the wrong way does not compile.
#
#   gestrum_subsystem(registry DEPENDS settings)            behaviour, src/registry
#   gestrum_subsystem(registry UI DEPENDS shell)            windows, src/registry/ui
#
# The behaviour of a subsystem links QtCore (and what its dependencies link);
# its windows link the subsystem's behaviour and QtWidgets. DEPENDS of a UI
# part names other subsystems' UI parts.

function(_gestrum_include_folder subsystem out)
  set(folder ${CMAKE_BINARY_DIR}/include/${subsystem})
  # Build trees of before held one link to the whole source folder here.
  if(IS_SYMLINK ${folder}/${subsystem})
    file(REMOVE ${folder}/${subsystem})
  endif()
  file(MAKE_DIRECTORY ${folder}/${subsystem})
  file(GLOB headers CONFIGURE_DEPENDS ${GESTRUM_SOURCE_ROOT}/${subsystem}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    if(NOT EXISTS ${folder}/${subsystem}/${name})
      file(CREATE_LINK ${header} ${folder}/${subsystem}/${name} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

function(_gestrum_ui_include_folder subsystem out)
  set(folder ${CMAKE_BINARY_DIR}/include-ui/${subsystem})
  if(NOT EXISTS ${folder}/${subsystem}/ui)
    file(MAKE_DIRECTORY ${folder}/${subsystem})
    file(CREATE_LINK ${GESTRUM_SOURCE_ROOT}/${subsystem}/ui ${folder}/${subsystem}/ui SYMBOLIC)
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

function(gestrum_subsystem subsystem)
  cmake_parse_arguments(ARG "UI" "" "DEPENDS;LIBRARIES" ${ARGN})
  if(ARG_UI)
    _gestrum_ui_include_folder(${subsystem} include_folder)
  else()
    _gestrum_include_folder(${subsystem} include_folder)
  endif()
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
