# XML binding units: one description file (.xbind) per unit, turned into <unit>.h/.cpp below
# the build tree by tools/xmlbind at build time. Headers are included by their path, as
# "years/2021/bindings/common_2021_1.h".

set(TRALVIN_XMLBIND "${CMAKE_CURRENT_LIST_DIR}/../tools/xmlbind/xmlbind.py")

# tralvin_add_xml_bindings(TARGET description.xbind...)
# Adds the generated sources of each unit to TARGET (a library that holds binding units
# only) and links the runtime. Units that a description "uses" must be generated into a
# library that TARGET links.
#
# Built as every generated library is (cmake/GeneratedUnits.cmake): at -O0, in even unity
# batches sized by their descriptions (two compiler runs of seven units for a year's fourteen,
# one for the nine of 2015), with one precompiled platform/xml/XmlBinding.h for all. The
# generator makes all the units of one call in one run.
function(tralvin_add_xml_bindings target)
  tralvin_add_generated_units(${target} GENERATOR "${TRALVIN_XMLBIND}" SUFFIX xbind RUNTIME platform_xml
                              COMMENT "XML binding" ONE_RUN PRECOMPILE platform/xml/XmlBinding.h
                              DESCRIPTIONS ${ARGN})
endfunction()
