# Units generated from description files at build time: each description under the source
# tree becomes <unit>.h/.cpp at the same relative path below the build tree, so headers are
# included by their path. The XML bindings and the SOAP clients are made this way.

# tralvin_add_generated_units(TARGET GENERATOR script SUFFIX ext RUNTIME library
#                             COMMENT text [ONE_RUN] [PRECOMPILE header] DESCRIPTIONS file...)
# Adds the generated sources of each description to TARGET (a library that holds such units
# only) and links the runtime library. The generator is called as
#   script --source-root SRC --output-root BIN --depfile FILE.d relative/path.ext
# and writes a depfile naming every file it read. With ONE_RUN it is called once for all the
# descriptions of the call (relative/a.ext relative/b.ext ...), writes every unit and one
# depfile for them all: a library's units then cost one start of the generator, and the
# descriptions and shared files that several units read are read once. A generator that
# writes a file only when its text changed leaves the other units uncompiled.
#
# The generated code is constant tables and one-call accessors: optimising it buys nothing
# (the work is in the runtime) and costs most of the compile time, so such libraries are
# built at -O0; and since parsing the headers costs more than a unit's own code, the units
# are compiled in unity batches, without moc. Each compiler run costs about two seconds of
# processor time before the first class (loading the precompiled header, or parsing the
# headers), as much as some 120 classes of generated code, so a batch is sized by the work it
# holds: at most 48 KiB of descriptions (some 200 binding classes), the batches of a library
# as even in units as they can be (fourteen units of 70 KiB make two batches of seven, fifteen
# of 78 KiB batches of eight and seven; nine units of 44 KiB one batch). A library of few
# classes then pays for one compiler run, not for two.
#
# PRECOMPILE names the header (from the project root) that every generated unit includes
# first: it is precompiled once for all the libraries of that runtime, and their batches
# reuse it instead of parsing it and the Qt headers each (see tralvin_generated_units_pch).
function(tralvin_add_generated_units target)
  cmake_parse_arguments(PARSE_ARGV 1 GEN "ONE_RUN" "GENERATOR;SUFFIX;RUNTIME;COMMENT;PRECOMPILE" "DESCRIPTIONS")
  get_target_property(prepared ${target} TRALVIN_GENERATED_UNITS)
  if(NOT prepared)
    set_target_properties(${target} PROPERTIES TRALVIN_GENERATED_UNITS ON TRALVIN_GENERATED_COUNT 0
                                               TRALVIN_GENERATED_RUNS 0)
    target_compile_options(${target} PRIVATE -O0)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON AUTOMOC OFF)
    if(GEN_PRECOMPILE AND TRALVIN_GENERATED_PCH)
      tralvin_generated_units_pch(pch ${GEN_RUNTIME} ${GEN_PRECOMPILE})
      target_precompile_headers(${target} REUSE_FROM ${pch})
    endif()
  endif()
  set(rels)
  set(outputs)
  set(inputs)
  get_target_property(bytes ${target} TRALVIN_GENERATED_BYTES)
  if(NOT bytes)
    set(bytes 0)
  endif()
  foreach(desc IN LISTS GEN_DESCRIPTIONS)
    get_filename_component(abs "${desc}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    file(SIZE "${abs}" size)
    math(EXPR bytes "${bytes} + ${size}")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${abs}")
    string(REGEX REPLACE "\\.${GEN_SUFFIX}$" "" base "${rel}")
    get_filename_component(unit "${base}" NAME)
    set(out_h "${PROJECT_BINARY_DIR}/${base}.h")
    set(out_cpp "${PROJECT_BINARY_DIR}/${base}.cpp")
    if(GEN_ONE_RUN)
      list(APPEND rels "${rel}")
      list(APPEND outputs "${out_h}" "${out_cpp}")
      list(APPEND inputs "${abs}")
    else()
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
    endif()
    target_sources(${target} PRIVATE "${out_h}" "${out_cpp}")
  endforeach()
  if(GEN_ONE_RUN AND rels)
    get_target_property(runs ${target} TRALVIN_GENERATED_RUNS)
    math(EXPR runs "${runs} + 1")
    set_target_properties(${target} PROPERTIES TRALVIN_GENERATED_RUNS ${runs})
    set(dep "${CMAKE_CURRENT_BINARY_DIR}/${target}.units${runs}.d")
    list(LENGTH rels count)
    add_custom_command(
      OUTPUT ${outputs}
      COMMAND Python3::Interpreter "${GEN_GENERATOR}"
              --source-root "${PROJECT_SOURCE_DIR}" --output-root "${PROJECT_BINARY_DIR}"
              --depfile "${dep}" ${rels}
      DEPENDS ${inputs} "${GEN_GENERATOR}"
      DEPFILE "${dep}"
      COMMENT "Generating ${count} ${GEN_COMMENT} units of ${target}"
      VERBATIM)
  endif()
  # Even batches over every unit the target holds so far, as many as its descriptions fill at
  # 48 KiB a batch.
  list(LENGTH GEN_DESCRIPTIONS added)
  get_target_property(total ${target} TRALVIN_GENERATED_COUNT)
  math(EXPR total "${total} + ${added}")
  math(EXPR batches "(${bytes} + 49151) / 49152")
  if(batches GREATER total)
    set(batches ${total})
  endif()
  if(batches LESS 1)
    set(batches 1)
  endif()
  math(EXPR size "(${total} + ${batches} - 1) / ${batches}")
  if(size LESS 1)
    set(size 1)
  endif()
  set_target_properties(${target} PROPERTIES TRALVIN_GENERATED_COUNT ${total} TRALVIN_GENERATED_BYTES ${bytes}
                                             UNITY_BUILD_BATCH_SIZE ${size})
  target_link_libraries(${target} PUBLIC ${GEN_RUNTIME})
endfunction()

# One precompiled header per runtime, shared by every library of generated units built on it.
# A PCH is only valid for units compiled with the options it was made with, so it is made by a
# library of one empty unit that is compiled as the generated libraries are: -O0, without moc,
# the runtime linked (its include folders and definitions); the global options (warnings,
# sanitizers, build type) apply to both. Should the options ever differ, the compiler says so
# (-Winvalid-pch) and reads the header as text: slower, never wrong. With ccache the PCH needs
# sloppiness = pch_defines,time_macros (else ccache simply compiles those units uncached).
option(TRALVIN_GENERATED_PCH "Generated units reuse one precompiled header per runtime" ON)

function(tralvin_generated_units_pch out runtime header)
  string(MAKE_C_IDENTIFIER "${runtime}_units_pch" pch)
  if(NOT TARGET ${pch})
    set(src "${PROJECT_BINARY_DIR}/generated_units_pch/${pch}.cpp")
    file(CONFIGURE OUTPUT "${src}" CONTENT "// Makes the precompiled header of the ${runtime} units.\n")
    add_library(${pch} OBJECT "${src}")
    target_compile_options(${pch} PRIVATE -O0)
    set_target_properties(${pch} PROPERTIES AUTOMOC OFF)
    target_link_libraries(${pch} PUBLIC ${runtime})
    target_precompile_headers(${pch} PRIVATE "${PROJECT_SOURCE_DIR}/${header}")
  endif()
  set(${out} ${pch} PARENT_SCOPE)
endfunction()
