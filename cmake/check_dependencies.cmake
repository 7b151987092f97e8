# Fails when an include or a QML name runs against the direction of
# dependencies: core knows no feature and not the application; features know
# core and each other, never the application (src/app, the composition root)
# nor the programs built on it (src/cli, src/host).
#
#   cmake -DSOURCE_DIR=<folder holding src/> -P cmake/check_dependencies.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(violations "")

# check(<folder> <glob> <regex> <why>): every line of the matching files
# under src/<folder> that matches the regex is a violation.
function(check folder glob regex why)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${SOURCE_DIR}/src/${folder}/${glob}")
  foreach(f ${files})
    file(STRINGS "${f}" lines REGEX "${regex}")
    foreach(line ${lines})
      file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
      string(STRIP "${line}" line)
      list(APPEND violations "${rel}: ${line}  (${why})")
    endforeach()
  endforeach()
  set(violations "${violations}" PARENT_SCOPE)
endfunction()

foreach(ext h cpp)
  check(core "*.${ext}" "^[ \t]*#[ \t]*include[ \t]+\"(features|app|cli|host)/" "core includes only core")
  check(features "*.${ext}" "^[ \t]*#[ \t]*include[ \t]+\"(app|cli|host)/" "features never include the application")
  check(core "*.${ext}" "AppHost::" "the application host is known only in src/app")
  check(features "*.${ext}" "AppHost::" "the application host is known only in src/app")
endforeach()
check(core "*.qml" "AppHost\\." "screens reach services through their context singletons")
check(features "*.qml" "AppHost\\." "screens reach services through their context singletons")

list(LENGTH violations count)
if(count GREATER 0)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "${count} dependencies run against core <- features <- app:\n  ${text}")
endif()
message(STATUS "Dependency direction holds")
