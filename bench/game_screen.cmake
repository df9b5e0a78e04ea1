# One frame of the whole game screen drawn by the SDL renderer into an offscreen window.
if(TARGET gin_game_scene AND TARGET gin_art)
  gin_add_bench(bench_game_screen
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_game_screen.cc ${PROJECT_SOURCE_DIR}/src/app/game_pictures.cc
    LIBS gin_game_scene gin_sdl gin_art)
endif()
