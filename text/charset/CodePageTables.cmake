# The mapping tables of the code-page codecs (text/charset/CodePageCodec.h) are
# generated at build time by tools/gen_code_pages.py from the code pages of
# Python's codecs module, one source file per double-byte charset so that no
# translation unit grows large. The generator checks the pair counts of every
# code page and fails the build when one does not hold.
set(QV_CODE_PAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated/text/charset)
set(QV_CODE_PAGE_SOURCES
    ${QV_CODE_PAGE_DIR}/CodePageSingleByteData.cpp
    ${QV_CODE_PAGE_DIR}/CodePageBig5Data.cpp
    ${QV_CODE_PAGE_DIR}/CodePageShiftJisData.cpp
    ${QV_CODE_PAGE_DIR}/CodePageGbkData.cpp
    ${QV_CODE_PAGE_DIR}/CodePageUhcData.cpp
    ${QV_CODE_PAGE_DIR}/CodePageShiftJis2004Data.cpp)
add_custom_command(
  OUTPUT ${QV_CODE_PAGE_SOURCES}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_code_pages.py
          --output-dir ${QV_CODE_PAGE_DIR}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_code_pages.py
  COMMENT "Generating the code-page tables"
  VERBATIM)
target_sources(qv_text PRIVATE ${QV_CODE_PAGE_SOURCES})
