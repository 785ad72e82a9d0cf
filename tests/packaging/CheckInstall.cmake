# Installs the build into a fresh prefix and checks that every file of the
# desktop program is there: the program and rovanta-cli, the desktop entry,
# the file types, the icon in every size; that the desktop entry names the
# file types the MIME file defines; that the desktop's MIME database finds
# those types for *.tur and *.hsr, and its table of programs names Rovanta
# for them.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(expected
  bin/rovanta
  bin/rovanta-cli
  share/applications/rovanta.desktop
  share/mime/packages/rovanta.xml
  share/doc/rovanta/README.md
  share/doc/rovanta/examples/Alpenpass.tur)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/rovanta.png)
endforeach()
set(missing)
foreach(f IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "not installed: ${missing}")
endif()
foreach(program rovanta rovanta-cli)
  execute_process(COMMAND test -x ${PREFIX}/bin/${program} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bin/${program} is not executable")
  endif()
endforeach()
# The installed command-line tool runs from its new place.
execute_process(COMMAND ${PREFIX}/bin/rovanta-cli summary ${PREFIX}/share/doc/rovanta/examples/Alpenpass.tur
                RESULT_VARIABLE rc OUTPUT_VARIABLE summary ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR summary STREQUAL "")
  message(FATAL_ERROR "the installed rovanta-cli failed on the example tour (${rc}): ${err}")
endif()

# The icon files are PNG pictures of their size.
foreach(size 16 256)
  file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/rovanta.png header LIMIT 24 HEX)
  string(SUBSTRING ${header} 0 16 magic)
  string(SUBSTRING ${header} 32 16 dimensions)
  math(EXPR hex_size "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" hex_size ${hex_size})
  string(LENGTH ${hex_size} digits)
  while(digits LESS 8)
    string(PREPEND hex_size 0)
    string(LENGTH ${hex_size} digits)
  endwhile()
  string(TOLOWER "${hex_size}${hex_size}" want)
  if(NOT magic STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL want)
    message(FATAL_ERROR "icon ${size}: not a ${size}x${size} PNG (${magic} ${dimensions})")
  endif()
endforeach()

# The desktop entry's file types are those the MIME file defines.
file(READ ${PREFIX}/share/applications/rovanta.desktop desktop)
string(REGEX MATCH "\nMimeType=([^\n]*)" _ "${desktop}")
string(REPLACE ";" " " entry_types "${CMAKE_MATCH_1}")
string(STRIP "${entry_types}" entry_types)
file(READ ${PREFIX}/share/mime/packages/rovanta.xml mime)
string(REGEX MATCHALL "<mime-type type=\"[^\"]+\"" defined "${mime}")
set(defined_types)
foreach(d IN LISTS defined)
  string(REGEX REPLACE "<mime-type type=\"([^\"]+)\"" "\\1" t "${d}")
  list(APPEND defined_types ${t})
endforeach()
list(JOIN defined_types " " defined_types)
if(NOT entry_types STREQUAL defined_types)
  message(FATAL_ERROR "desktop entry types '${entry_types}' differ from the MIME file's '${defined_types}'")
endif()

# The desktop's MIME database built from the installed file knows the
# patterns of both types.
find_program(UPDATE_MIME update-mime-database)
if(NOT UPDATE_MIME)
  message(FATAL_ERROR "update-mime-database is missing (scripts/install-deps.sh installs shared-mime-info)")
endif()
execute_process(COMMAND ${UPDATE_MIME} ${PREFIX}/share/mime RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR err MATCHES "[Ee]rror|[Ww]arning")
  message(FATAL_ERROR "update-mime-database: ${rc} ${err}")
endif()
file(READ ${PREFIX}/share/mime/globs2 globs)
foreach(pair "application/x-hac-tour:\\*\\.tur" "application/x-hac-script:\\*\\.hsr")
  if(NOT globs MATCHES "${pair}")
    message(FATAL_ERROR "the MIME database has no ${pair}")
  endif()
endforeach()
# The desktop's table of programs per file type names Rovanta for both, so
# that a double click on a tour or a tour set opens it.
find_program(UPDATE_DESKTOP update-desktop-database)
if(NOT UPDATE_DESKTOP)
  message(FATAL_ERROR "update-desktop-database is missing (scripts/install-deps.sh installs desktop-file-utils)")
endif()
execute_process(COMMAND ${UPDATE_DESKTOP} ${PREFIX}/share/applications RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "update-desktop-database: ${rc} ${err}")
endif()
file(READ ${PREFIX}/share/applications/mimeinfo.cache handlers)
foreach(type application/x-hac-tour application/x-hac-script)
  if(NOT handlers MATCHES "${type}=rovanta.desktop;")
    message(FATAL_ERROR "no program for ${type}: ${handlers}")
  endif()
endforeach()
message(STATUS "installed into ${PREFIX}: ${expected}")
