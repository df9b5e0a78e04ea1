# Whole hands through the real table flow on the headless host, the human's seat played through
# the real input.
gin_add_bench(bench_table SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_table.cc
              LIBS gin_table gin_presentation gin_engine)
