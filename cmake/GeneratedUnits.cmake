# Units generated from description files at build time: each description under the source
# tree becomes <unit>.h/.cpp at the same relative path below the build tree, so headers are
# included by their path. The XML bindings and the SOAP clients are made this way.

# tralvin_add_generated_units(TARGET GENERATOR script SUFFIX ext RUNTIME library
#                             COMMENT text DESCRIPTIONS file...)
# Adds the generated sources of each description to TARGET (a library that holds such units
# only) and links the runtime library. The generator is called as
#   script --source-root SRC --output-root BIN --depfile FILE.d relative/path.ext
# and writes a depfile naming every file it read.
#
# The generated code is constant tables and one-call accessors: optimising it buys nothing
# (the work is in the runtime) and costs most of the compile time, so such libraries are
# built at -O0; and since parsing the Qt headers costs more than a unit's own code, the
# units are compiled in unity batches of eight, without moc.
function(tralvin_add_generated_units target)
  cmake_parse_arguments(PARSE_ARGV 1 GEN "" "GENERATOR;SUFFIX;RUNTIME;COMMENT" "DESCRIPTIONS")
  get_target_property(prepared ${target} TRALVIN_GENERATED_UNITS)
  if(NOT prepared)
    set_target_properties(${target} PROPERTIES TRALVIN_GENERATED_UNITS ON)
    target_compile_options(${target} PRIVATE -O0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8 AUTOMOC OFF)
  endif()
  foreach(desc IN LISTS GEN_DESCRIPTIONS)
    get_filename_component(abs "${desc}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
    string(REGEX REPLACE "\\.${GEN_SUFFIX}$" "" base "${rel}")
    get_filename_component(unit "${base}" NAME)
    set(out_h "${PROJECT_BINARY_DIR}/${base}.h")
    set(out_cpp "${PROJECT_BINARY_DIR}/${base}.cpp")
    set(dep "${PROJECT_BINARY_DIR}/${base}.d")
    add_custom_command(
      OUTPUT "${out_h}" "${out_cpp}"
      COMMAND Python3::Interpreter "${GEN_GENERATOR}"
              --source-root "${PROJECT_SOURCE_DIR}" --output-root "${PROJECT_BINARY_DIR}"
              --depfile "${dep}" "${rel}"
      DEPENDS "${abs}" "${GEN_GENERATOR}"
      DEPFILE "${dep}"
      COMMENT "Generating ${GEN_COMMENT} ${unit}"
      VERBATIM)
    target_sources(${target} PRIVATE "${out_h}" "${out_cpp}")
  endforeach()
  target_link_libraries(${target} PUBLIC ${GEN_RUNTIME})
endfunction()
