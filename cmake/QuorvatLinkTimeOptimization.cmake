# Link-time optimisation of the shared library (QV_LTO, on in the release
# preset, so in what `cmake --install build/release` installs).
#
# The area libraries are compiled into fat LTO objects, which hold the
# compiler's intermediate code beside the ordinary machine code. The link of
# Quorvat5 optimises across all of them; every other binary (tests,
# benchmarks, generators, fuzz replay) links their machine code without
# LTO, so the many test links cost what they cost before. A target links
# with LTO when its property QV_LTO_LINK is true (Quorvat5; the benchmarks
# too with QV_LTO_BENCH, to measure what LTO gains).
#
# Included by the top-level CMakeLists.txt before the first target.
option(QV_LTO "Build the shared library with link-time optimisation (g++)" OFF)
option(QV_LTO_BENCH "With QV_LTO, link the benchmarks with link-time optimisation too" OFF)

set(QV_LTO_COMPILE_OPTIONS "")
if(QV_LTO)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "QV_LTO needs g++: the test binaries link the machine code of its fat LTO objects")
  endif()
  set(QV_LTO_COMPILE_OPTIONS -flto=auto -ffat-lto-objects)
  # -fno-lto on a link line wins over any -flto, so each target gets one of
  # the two.
  add_link_options("$<IF:$<BOOL:$<TARGET_PROPERTY:QV_LTO_LINK>>,-flto=auto,-fno-lto>")
  # The link that sees every object at once is where two types or functions
  # of one name in different files show: it fails on them rather than pick
  # one of the two definitions.
  add_link_options("$<$<BOOL:$<TARGET_PROPERTY:QV_LTO_LINK>>:-Werror=odr>")
endif()

# A generated source that defines a built-in table in a top-level asm
# statement (.incbin of a generated blob). The compiler's intermediate code
# does not list the symbols an asm statement defines, so in an LTO object the
# archive's index would not name the table: a binary that pulls in the code
# reading it (lexicon_keys pulls in the Japanese reading dictionary through
# qv_text) would not pull in the table. The stub is always an ordinary
# object. `blob` is the file the asm includes.
function(qv_assembler_data_stub source blob)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${blob} COMPILE_OPTIONS -fno-lto)
endfunction()
