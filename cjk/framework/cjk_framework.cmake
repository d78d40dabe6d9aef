# The element grammars of the six CJK countries (cjk/chn/ ... cjk/twn/) are
# made by the framework's ElementGrammarFactory; they are built only from
# framework code, so they compile into this library.
file(GLOB_RECURSE qv_cjk_grammar_sources CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/cjk/chn/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/cjk/hkg/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/cjk/jpn/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/cjk/kor/*.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/cjk/mac/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/cjk/twn/*.cpp)
target_sources(qv_cjk_framework PRIVATE ${qv_cjk_grammar_sources})
