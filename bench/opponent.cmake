# The Expert's time per decision over seeded positions of play.
gin_add_bench(bench_opponent SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_opponent.cc LIBS gin_opponent)
