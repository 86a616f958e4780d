# tralvin_add_year_benchmark(NAME SOURCE [YEAR]): a benchmark program that generates report
# files of a schema year and shows them with the command-line program bench_odp_prod_cli
# (bench/y2021), timing each run. SOURCE is the year-free generator and runner
# (bench/y2021/OdpProdBench.cpp, bench/y2020/OdprzElBench.cpp); YEAR, when given, is the schema
# year it generates (TRALVIN_BENCH_ROK), else the runner's default.
function(tralvin_add_year_benchmark name source)
  add_executable(${name} ${PROJECT_SOURCE_DIR}/${source})
  target_link_libraries(${name} PRIVATE Qt6::Core)
  target_compile_definitions(${name} PRIVATE TRALVIN_ODP_PROD_CLI="$<TARGET_FILE:bench_odp_prod_cli>")
  if(ARGC GREATER 2)
    target_compile_definitions(${name} PRIVATE TRALVIN_BENCH_ROK=${ARGV2})
  endif()
  add_dependencies(${name} bench_odp_prod_cli)
endfunction()
