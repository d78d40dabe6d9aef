# The check handlers (cjk/checks/) and the parse strategies (cjk/strategies/)
# are reached only through the CJK machine; they compile into its library.
file(GLOB_RECURSE qv_cjk_machine_parts CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_SOURCE_DIR}/cjk/checks/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/cjk/strategies/*.cpp)
target_sources(qv_cjk_machine PRIVATE ${qv_cjk_machine_parts})
