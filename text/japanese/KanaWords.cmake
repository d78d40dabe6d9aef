# The kana word trie and romanisation table (text/japanese/KanaWords.h) are
# generated at build time by tools/japanese/gen_kana_words.py from the
# readings of the place and organisation words committed in tools/japanese/,
# and linked into the library through a small assembler stub.
set(QV_KANA_WORDS_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated/text/japanese)
add_custom_command(
  OUTPUT ${QV_KANA_WORDS_DIR}/KanaWordsData.cpp
         ${QV_KANA_WORDS_DIR}/KanaWords.bin
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/gen_kana_words.py
          --source ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese
          --output ${QV_KANA_WORDS_DIR}/KanaWords.bin
          --stub ${QV_KANA_WORDS_DIR}/KanaWordsData.cpp
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/gen_kana_words.py
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/gen_japanese_lexicon.py
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/words.tsv
  COMMENT "Generating the kana word trie"
  VERBATIM)
qv_assembler_data_stub(${QV_KANA_WORDS_DIR}/KanaWordsData.cpp ${QV_KANA_WORDS_DIR}/KanaWords.bin)
target_sources(qv_text PRIVATE ${QV_KANA_WORDS_DIR}/KanaWordsData.cpp)
