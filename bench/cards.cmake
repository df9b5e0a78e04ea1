# The rules' hot paths: the meld search and the computer's decisions.
gin_add_bench(bench_cards SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_cards.cc LIBS gin_cards)
