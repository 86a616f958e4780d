# XML binding units: one description file (.xbind) per unit, turned into <unit>.h/.cpp below
# the build tree by tools/xmlbind at build time. Headers are included by their path, as
# "years/2021/bindings/common_2021_1.h".

set(TRALVIN_XMLBIND "${CMAKE_CURRENT_LIST_DIR}/../tools/xmlbind/xmlbind.py")

# tralvin_add_xml_bindings(TARGET description.xbind...)
# Adds the generated sources of each unit to TARGET (a library that holds binding units
# only) and links the runtime. Units that a description "uses" must be generated into a
# library that TARGET links.
#
# The accessors are thousands of one-call functions: optimising them buys nothing (the work
# is in platform_xml) and costs most of the compile time, so binding libraries are built at
# -O0; and since parsing the Qt headers costs more than a unit's own code, the units are
# compiled in unity batches of eight (two compiler runs for a year's fourteen units).
function(tralvin_add_xml_bindings target)
  get_target_property(prepared ${target} TRALVIN_XML_BINDINGS)
  if(NOT prepared)
    set_target_properties(${target} PROPERTIES TRALVIN_XML_BINDINGS ON)
    target_compile_options(${target} PRIVATE -O0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8 AUTOMOC OFF)
  endif()
  foreach(desc IN LISTS ARGN)
    get_filename_component(abs "${desc}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
    string(REGEX REPLACE "\\.xbind$" "" base "${rel}")
    get_filename_component(unit "${base}" NAME)
    set(out_h "${PROJECT_BINARY_DIR}/${base}.h")
    set(out_cpp "${PROJECT_BINARY_DIR}/${base}.cpp")
    set(dep "${PROJECT_BINARY_DIR}/${base}.d")
    add_custom_command(
      OUTPUT "${out_h}" "${out_cpp}"
      COMMAND Python3::Interpreter "${TRALVIN_XMLBIND}"
              --source-root "${PROJECT_SOURCE_DIR}" --output-root "${PROJECT_BINARY_DIR}"
              --depfile "${dep}" "${rel}"
      DEPENDS "${abs}" "${TRALVIN_XMLBIND}"
      DEPFILE "${dep}"
      COMMENT "Generating XML binding ${unit}"
      VERBATIM)
    target_sources(${target} PRIVATE "${out_h}" "${out_cpp}")
  endforeach()
  target_link_libraries(${target} PUBLIC platform_xml)
endfunction()
