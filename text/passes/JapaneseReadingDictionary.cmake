# JapaneseReadingDictionary (text/passes/JapaneseReadingDictionary.h) is
# generated at build time by tools/japanese/gen_japanese_readings.py from the
# word lists committed in tools/japanese/: a perfect-hash table linked into
# the library through a small assembler stub (JapaneseReadingData.cpp), and a
# notice naming the sources and their licence. The build needs no network.
set(QV_JAPANESE_READING_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated/text/passes)
set(QV_JAPANESE_READING_SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/words.tsv
    ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/special_words.tsv)
add_custom_command(
  OUTPUT ${QV_JAPANESE_READING_DIR}/JapaneseReadingData.cpp
         ${QV_JAPANESE_READING_DIR}/JapaneseReadings.bin
         ${QV_JAPANESE_READING_DIR}/JapaneseReadingsNotice.txt
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/gen_japanese_readings.py
          --source ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese
          --output ${QV_JAPANESE_READING_DIR}/JapaneseReadings.bin
          --stub ${QV_JAPANESE_READING_DIR}/JapaneseReadingData.cpp
          --notice ${QV_JAPANESE_READING_DIR}/JapaneseReadingsNotice.txt
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/japanese/gen_japanese_readings.py
          ${CMAKE_CURRENT_SOURCE_DIR}/tools/gen_word_tables.py ${QV_JAPANESE_READING_SOURCES}
  COMMENT "Generating the Japanese reading dictionary"
  VERBATIM)
qv_assembler_data_stub(${QV_JAPANESE_READING_DIR}/JapaneseReadingData.cpp ${QV_JAPANESE_READING_DIR}/JapaneseReadings.bin)
target_sources(qv_text PRIVATE ${QV_JAPANESE_READING_DIR}/JapaneseReadingData.cpp)
