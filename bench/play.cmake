# The game binary as a player starts it: launch to first frame, and the peak memory of a hundred
# hands of autoplay.
gin_add_bench(bench_play SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_play.cc)
target_compile_definitions(bench_play PRIVATE GIN_GAME="$<TARGET_FILE:gin-rummy>")
add_dependencies(bench_play gin-rummy)
