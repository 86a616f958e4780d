# The layer guard: a library may link libraries of its own area and of the areas below it,
# never one above (a platform library that links core would make platform know of waste
# reports). The configuration stops with every upward link listed, before anything builds.

# tralvin_check_layers(AREAS platform controls core ds2012,services years app)
# AREAS are given lowest first; areas joined by a comma share a level. A target's area is
# the first folder of its source directory below the top-level source directory; targets
# outside the areas (tests, benchmarks, tools) and imported targets are not checked. Call it
# once every library is defined, at the end of the top-level CMakeLists.
function(tralvin_check_layers)
  cmake_parse_arguments(ARG "" "" "AREAS" ${ARGN})
  set(level 0)
  foreach(group IN LISTS ARG_AREAS)
    string(REPLACE "," ";" names "${group}")
    foreach(name IN LISTS names)
      set(level_of_${name} ${level})
    endforeach()
    math(EXPR level "${level} + 1")
  endforeach()
  string(REPLACE ";" " < " order "${ARG_AREAS}")
  string(REPLACE "," ", " order "${order}")

  _tralvin_targets_below("${CMAKE_SOURCE_DIR}" targets)
  set(errors "")
  foreach(target IN LISTS targets)
    _tralvin_area_of(${target} area)
    if(NOT DEFINED level_of_${area})
      continue()
    endif()
    get_target_property(linked ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    set(deps "")
    foreach(dep IN LISTS linked interface)
      # A static library's private links appear in its interface as $<LINK_ONLY:name>.
      if(dep MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
        set(dep "${CMAKE_MATCH_1}")
      endif()
      if(NOT TARGET "${dep}" OR dep IN_LIST deps)
        continue()
      endif()
      list(APPEND deps "${dep}")
      get_target_property(aliased ${dep} ALIASED_TARGET)
      if(aliased)
        set(dep "${aliased}")
      endif()
      get_target_property(imported ${dep} IMPORTED)
      if(imported)
        continue()
      endif()
      _tralvin_area_of(${dep} dep_area)
      if(DEFINED level_of_${dep_area} AND level_of_${dep_area} GREATER level_of_${area})
        string(APPEND errors "\n  ${target} (${area}) links ${dep} (${dep_area})")
      endif()
    endforeach()
  endforeach()
  if(errors)
    message(FATAL_ERROR "A library links a higher layer:${errors}\n"
                        "A library may link libraries of its own area and of the areas below it: "
                        "${order}.")
  endif()
endfunction()

# The area of a target: the first folder of its source directory.
function(_tralvin_area_of target out)
  get_target_property(dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${dir}")
  string(REGEX REPLACE "/.*" "" area "${rel}")
  set(${out} "${area}" PARENT_SCOPE)
endfunction()

# Every target defined in `dir` and the directories below it.
function(_tralvin_targets_below dir out)
  get_property(result DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _tralvin_targets_below("${sub}" below)
    list(APPEND result ${below})
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()
