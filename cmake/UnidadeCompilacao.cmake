# SPDX-License-Identifier: GPL-3.0-or-later
# Targets compiled as one translation unit: the headers their files share (GoogleTest, Qt,
# CLI11) are parsed once, not once per file, which was most of a fresh build's time.
option(TASTAVO_UNIDADES "Compile each test binary and the command-line tool as one unit" ON)

# tastavo_unidade(NOME VAR_UNIDADE VAR_OUTRAS SOURCES...): writes NOME_unidade.cpp in the current
# binary folder, which includes every .cpp of SOURCES by its path relative to that folder, so
# that its text (and the compiler cache's key) is the same in every clone. VAR_UNIDADE gets the
# unit, VAR_OUTRAS the sources that are no .cpp. The .cpp files are left out of the target, not
# marked: another target may compile one of them on its own.
function(tastavo_unidade nome var_unidade var_outras)
  set(unidade ${CMAKE_CURRENT_BINARY_DIR}/${nome}_unidade.cpp)
  set(inclusoes "")
  set(outras "")
  foreach(fonte IN LISTS ARGN)
    get_filename_component(absoluto ${fonte} ABSOLUTE)
    if(absoluto MATCHES "\\.cpp$")
      file(RELATIVE_PATH relativo ${CMAKE_CURRENT_BINARY_DIR} ${absoluto})
      string(APPEND inclusoes "#include \"${relativo}\"\n")
    else()
      list(APPEND outras ${fonte})
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${unidade} CONTENT "// Generated: every source of ${nome}.\n${inclusoes}" @ONLY)
  set(${var_unidade} ${unidade} PARENT_SCOPE)
  set(${var_outras} ${outras} PARENT_SCOPE)
endfunction()

# GCC takes an included source for a header and warns of every class in an anonymous namespace
# that a class outside it derives from (a GoogleTest fixture, say).
function(tastavo_unidade_avisos alvo)
  target_compile_options(${alvo} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
