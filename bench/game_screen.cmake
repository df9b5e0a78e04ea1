# One frame of the whole game screen drawn by the SDL renderer into an offscreen window.
gin_add_bench(bench_game_screen
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_game_screen.cc
  LIBS gin_app_parts)
