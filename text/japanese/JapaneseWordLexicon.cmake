# JapaneseWordLexicon (text/japanese/JapaneseWordLexicon.h) is generated at
# build time by tools/japanese/gen_japanese_lexicon.py from the place and
# organisation words committed in tools/japanese/: prefix nodes linked into
# the library through a small assembler stub (JapaneseWordLexiconData.cpp),
# and a notice naming the sources and their licence.
set(QV_JAPANESE_LEXICON_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated/text/japanese)
add_custom_command(
  OUTPUT ${QV_JAPANESE_LEXICON_DIR}/JapaneseWordLexiconData.cpp
         ${QV_JAPANESE_LEXICON_DIR}/JapaneseWordLexicon.bin
         ${QV_JAPANESE_LEXICON_DIR}/JapaneseWordLexiconNotice.txt
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/gen_japanese_lexicon.py
          --source ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese
          --output ${QV_JAPANESE_LEXICON_DIR}/JapaneseWordLexicon.bin
          --stub ${QV_JAPANESE_LEXICON_DIR}/JapaneseWordLexiconData.cpp
          --notice ${QV_JAPANESE_LEXICON_DIR}/JapaneseWordLexiconNotice.txt
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/gen_japanese_lexicon.py
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_word_tables.py
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/words.tsv
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/special_words.tsv
  COMMENT "Generating the Japanese word lexicon"
  VERBATIM)
qv_assembler_data_stub(${QV_JAPANESE_LEXICON_DIR}/JapaneseWordLexiconData.cpp ${QV_JAPANESE_LEXICON_DIR}/JapaneseWordLexicon.bin)
target_sources(qv_text PRIVATE ${QV_JAPANESE_LEXICON_DIR}/JapaneseWordLexiconData.cpp)
