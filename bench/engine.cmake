# The cost of one engine frame with a table of moving cards.
gin_add_bench(bench_engine SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/engine_bench.cc
  ${CMAKE_CURRENT_SOURCE_DIR}/engine_allocations.cc LIBS gin_engine)
