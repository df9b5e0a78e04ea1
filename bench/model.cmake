# Whole hands of random legal play through the time-free model.
gin_add_bench(bench_model SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_model.cc LIBS gin_model)
