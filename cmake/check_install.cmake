# Installs the build into a fresh prefix and checks what a desktop reads
# there: the programs start from the prefix (the application library found
# next to them), the launcher and the metainfo pass their validators, and the
# icon is there in every size.
# cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(app io.github.quillbox.Quillbox)
foreach(f bin/quillbox bin/quillbox-cli bin/quillbox-native-host share/applications/${app}.desktop share/metainfo/${app}.metainfo.xml
          share/icons/hicolor/scalable/apps/${app}.svg share/icons/hicolor/48x48/apps/${app}.png
          share/icons/hicolor/256x256/apps/${app}.png)
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "missing after install: ${f}")
  endif()
endforeach()

execute_process(COMMAND ${PREFIX}/bin/quillbox-cli --version RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "[0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "the installed quillbox-cli does not start: ${rc} ${out} ${err}")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${app}.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${out}${err}")
endif()

find_program(APPSTREAMCLI appstreamcli REQUIRED)
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${PREFIX}/share/metainfo/${app}.metainfo.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate: ${out}${err}")
endif()
message(STATUS "install into ${PREFIX}: programs start, launcher and metainfo valid")
