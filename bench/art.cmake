# Drawing the pictures: all 52 faces at the sizes the window asks for, the felt, the whole set.
gin_add_bench(bench_art
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_art.cc LIBS gin_app_parts)
