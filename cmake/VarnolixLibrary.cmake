# varnolix_library(<name> <folder> SOURCES <files...> [LIBS <targets...>] [PRIVATE_LIBS <targets...>])
# A static library made of one folder of the tree (<folder> as a path from the tree's root,
# "deck" or "tools/picturegen"). It publishes only that folder's headers: its include path holds
# nothing but a link named <folder> to the folder, so code that links it includes
# "<folder>/file.h" and can reach no other folder of the tree through it. The folder is
# kept as the target's VARNOLIX_FOLDER, for the test of the include direction.
function(varnolix_library name folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(link_parent ${include_root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  set_target_properties(${name} PROPERTIES VARNOLIX_FOLDER ${folder})
  set_property(GLOBAL APPEND PROPERTY VARNOLIX_LIBRARIES ${name})
endfunction()

# varnolix_checked_programs(<targets...>)
# Programs outside the libraries (benchmarks, generators) whose sources the test of the include
# direction checks too, each against its own folder and the libraries its program links.
function(varnolix_checked_programs)
  set_property(GLOBAL APPEND PROPERTY VARNOLIX_PROGRAMS ${ARGN})
endfunction()
