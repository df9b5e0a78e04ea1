# Whole hands through the real game screen on the headless host, the human's seat played through
# the real input.
gin_add_bench(bench_table
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_table.cc
  LIBS gin_app_parts)
# The settings the game ships with, as `sim` reads them beside the binary.
target_compile_definitions(bench_table PRIVATE GIN_CONFIG_FOLDER="${PROJECT_SOURCE_DIR}/config")
