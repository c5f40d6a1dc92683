list(APPEND PIPWICK_PUBLIC_HEADERS include/pipwick/randnumbers.h)
target_sources(pipwick PRIVATE randnumbers/randnumbers.cpp)
