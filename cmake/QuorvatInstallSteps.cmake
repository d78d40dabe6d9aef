# Install-time steps of cmake/QuorvatInstall.cmake, run by cmake --install
# with QV_LIBRARY (the built library), QV_LIBDIR, QV_INCLUDEDIR, QV_VERSION,
# QV_OBJCOPY, QV_READELF, QV_WORK_DIR (scratch space in the build tree) and
# QV_PC_TEMPLATE set. CMAKE_INSTALL_PREFIX is the prefix of this install;
# file(INSTALL) adds DESTDIR and records the file in the install manifest.

include_guard()

# An install directory given relative to the prefix, or absolute.
function(qv_install_dir out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

# file(INSTALL) lists what it installs in CMAKE_INSTALL_MANIFEST_FILES of
# the current scope; the install manifest is written from the caller's.
macro(qv_keep_manifest)
  set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endmacro()

function(qv_run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${rc}): ${err}")
  endif()
endfunction()

# The build id of the built library.
function(qv_build_id out)
  execute_process(COMMAND "${QV_READELF}" --notes --wide "${QV_LIBRARY}"
                  OUTPUT_VARIABLE notes RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT notes MATCHES "Build ID: ([0-9a-f]+)")
    message(FATAL_ERROR "${QV_LIBRARY} has no build id")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The debug information of the built library: its debug sections and its
# symbol table, compressed. Compressing takes a while, so the file is written
# once per build of the library, in a folder named by its build id, and both
# steps below use it; a rebuilt library replaces it.
function(qv_debug_file out)
  qv_build_id(id)
  get_filename_component(name "${QV_LIBRARY}" NAME)
  set(debug "${QV_WORK_DIR}/${id}/${name}.debug")
  if(NOT EXISTS "${debug}")
    file(GLOB stale "${QV_WORK_DIR}/*/${name}.debug")
    foreach(file ${stale})
      get_filename_component(folder "${file}" DIRECTORY)
      file(REMOVE_RECURSE "${folder}")
    endforeach()
    file(MAKE_DIRECTORY "${QV_WORK_DIR}/${id}")
    qv_run("${QV_OBJCOPY}" --only-keep-debug --compress-debug-sections=zlib
           "${QV_LIBRARY}" "${debug}.part")
    file(RENAME "${debug}.part" "${debug}")
  endif()
  set(${out} "${debug}" PARENT_SCOPE)
endfunction()

# Replaces the library that install(TARGETS) copied by a stripped copy of the
# built one carrying a debug link (name and checksum) to its debug file.
function(qv_install_stripped_library)
  qv_debug_file(debug)
  get_filename_component(name "${QV_LIBRARY}" NAME)
  qv_install_dir(libdir "${QV_LIBDIR}")
  set(installed "$ENV{DESTDIR}${libdir}/${name}")
  message(STATUS "Stripping: ${installed}")
  qv_run("${QV_OBJCOPY}" --strip-unneeded "--add-gnu-debuglink=${debug}"
         "${QV_LIBRARY}" "${installed}.part")
  file(RENAME "${installed}.part" "${installed}")
endfunction()

# The debug file under lib/debug/.build-id/xx/yyyy.debug, where debuggers
# look it up by the library's build id (xx its first byte, yyyy the rest).
# The folder is lib/debug whatever the library's folder (a multiarch one
# included): the place that debuggers search below a prefix.
function(qv_install_debug_file)
  qv_debug_file(debug)
  qv_build_id(id)
  string(SUBSTRING "${id}" 0 2 head)
  string(SUBSTRING "${id}" 2 -1 tail)
  file(INSTALL "${debug}" DESTINATION "${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/${head}"
       RENAME "${tail}.debug")
  qv_keep_manifest()
endfunction()

# quorvat5.pc names the prefix of this install.
function(qv_install_pkgconfig_file)
  set(prefix "${CMAKE_INSTALL_PREFIX}")
  foreach(kind LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${QV_${kind}}")
      set(QV_PC_${kind} "${QV_${kind}}")
    else()
      set(QV_PC_${kind} "\${prefix}/${QV_${kind}}")
    endif()
  endforeach()
  set(QV_PC_PREFIX "${prefix}")
  configure_file("${QV_PC_TEMPLATE}" "${QV_WORK_DIR}/quorvat5.pc" @ONLY)
  qv_install_dir(libdir "${QV_LIBDIR}")
  file(INSTALL "${QV_WORK_DIR}/quorvat5.pc" DESTINATION "${libdir}/pkgconfig")
  qv_keep_manifest()
endfunction()
