# The table's frame: 52 card sprites, eleven of them in motion, on the headless host.
gin_add_bench(bench_presentation SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_presentation.cc
              LIBS gin_presentation gin_engine)
