# HanziWordDictionary (text/tables/HanziWordDictionary.h) is generated at build
# time by tools/gen_hanzi_words.py from the word lists committed in
# tools/hanzi/: a binary trie linked into the library through a small
# assembler stub (HanziWordData.cpp), and a notice naming the sources and
# their licences. The build needs no network.
set(QV_HANZI_WORD_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated/text/tables)
set(QV_HANZI_WORD_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/hanzi/jieba_words.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/hanzi/division_names.tsv
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/hanzi/division_words.txt
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/hanzi/special_words.tsv
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/hanzi/regional_words.txt)
add_custom_command(
  OUTPUT ${QV_HANZI_WORD_DIR}/HanziWordData.cpp ${QV_HANZI_WORD_DIR}/HanziWords.bin
         ${QV_HANZI_WORD_DIR}/HanziWordsNotice.txt
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_hanzi_words.py
          --source ${CMAKE_CURRENT_SOURCE_DIR}/tools/hanzi
          --output ${QV_HANZI_WORD_DIR}/HanziWords.bin
          --stub ${QV_HANZI_WORD_DIR}/HanziWordData.cpp
          --notice ${QV_HANZI_WORD_DIR}/HanziWordsNotice.txt
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_hanzi_words.py ${QV_HANZI_WORD_SOURCES}
  COMMENT "Generating the Chinese word dictionary"
  VERBATIM)
qv_assembler_data_stub(${QV_HANZI_WORD_DIR}/HanziWordData.cpp ${QV_HANZI_WORD_DIR}/HanziWords.bin)
target_sources(qv_text PRIVATE ${QV_HANZI_WORD_DIR}/HanziWordData.cpp)
