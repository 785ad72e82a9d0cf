# What the program tells about itself (about box, window caption, donation
# window, package): the project's addresses, the build number and the
# module attributes. The addresses live here and nowhere else.
set(ROVANTA_MAKER "Rovanta-Projekt")
set(ROVANTA_WEB_ADDRESS "https://www.rovanta.example")
set(ROVANTA_MAIL_ADDRESS "info@rovanta.example")

# The build number counts the commits of the checkout (0 outside one); it is
# taken when CMake configures the build.
set(ROVANTA_BUILD_NUMBER 0)
set(ROVANTA_COMMIT "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE count
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE count_rc ERROR_QUIET)
  if(count_rc EQUAL 0 AND count MATCHES "^[0-9]+$")
    set(ROVANTA_BUILD_NUMBER ${count})
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short HEAD
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE commit
                  OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE commit_rc ERROR_QUIET)
  if(commit_rc EQUAL 0)
    set(ROVANTA_COMMIT ${commit})
  endif()
endif()
string(TIMESTAMP ROVANTA_YEAR "%Y")

# Module attributes: a version below 1 is a test version; the others are
# set by whoever builds a changed or special program.
if(PROJECT_VERSION_MAJOR EQUAL 0)
  set(prerelease_default ON)
else()
  set(prerelease_default OFF)
endif()
option(ROVANTA_PRERELEASE "Mark the program as a test version (pre-release)" ${prerelease_default})
option(ROVANTA_PATCHED "Mark the program as changed after its release" OFF)
set(ROVANTA_PRIVATE_BUILD "" CACHE STRING "Who built this private build (empty: none)")
set(ROVANTA_SPECIAL_BUILD "" CACHE STRING "What makes this build special (empty: none)")
foreach(flag PRERELEASE PATCHED)
  if(ROVANTA_${flag})
    set(ROVANTA_${flag}_VALUE true)
  else()
    set(ROVANTA_${flag}_VALUE false)
  endif()
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/ProgramVersion.h.in
               ${PROJECT_BINARY_DIR}/generated/ProgramVersion.h @ONLY)
