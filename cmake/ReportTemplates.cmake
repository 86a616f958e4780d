# tralvin_add_report_templates(<target> MODULE <name> [DIR <folder>])
# Compiles a template data module (its module.xml and report templates, by default from
# resources/reports/<name>/) into <target> as Qt resources under ":/reports/<name>/", where
# TReportDataModule loads them.
function(tralvin_add_report_templates target)
  cmake_parse_arguments(ARG "" "MODULE;DIR" "" ${ARGN})
  if(NOT ARG_MODULE)
    message(FATAL_ERROR "tralvin_add_report_templates: MODULE is required")
  endif()
  if(NOT ARG_DIR)
    set(ARG_DIR "${PROJECT_SOURCE_DIR}/resources/reports/${ARG_MODULE}")
  endif()
  file(GLOB templates CONFIGURE_DEPENDS "${ARG_DIR}/*.xml")
  if(NOT templates)
    message(FATAL_ERROR "tralvin_add_report_templates: no templates in ${ARG_DIR}")
  endif()
  qt_add_resources(${target} "reports_${ARG_MODULE}"
    PREFIX "/reports/${ARG_MODULE}"
    BASE "${ARG_DIR}"
    FILES ${templates})
endfunction()
