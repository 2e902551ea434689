# Where Ventora installs, and the Debian package CPack builds from that.
#
# The binary, its help document and the response and build windows' modules live together in
# lib/ventora/, since the program finds the document and the modules next to itself with symbolic
# links resolved; bin/ventora is a relative link to it.
include(GNUInstallDirs)

# The built program finds them the same way: next to the binary, which is built in the folder
# of the CMakeLists that makes it. Building the program builds the module it loads.
get_target_property(ventora_build_dir ventora BINARY_DIR)
configure_file(${PROJECT_SOURCE_DIR}/resources/Ventora.rtf ${ventora_build_dir}/Ventora.rtf COPYONLY)
set_target_properties(ventora_response_module ventora_build_module PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${ventora_build_dir})
add_dependencies(ventora ventora_response_module ventora_build_module)

# A program's private folder, the same on every architecture (not the multiarch library path).
set(ventora_program_dir lib/ventora)
install(TARGETS ventora RUNTIME DESTINATION ${ventora_program_dir})
install(TARGETS ventora_response_module ventora_build_module
    LIBRARY DESTINATION ${ventora_program_dir})
install(FILES ${PROJECT_SOURCE_DIR}/resources/Ventora.rtf DESTINATION ${ventora_program_dir})
file(CREATE_LINK ../${ventora_program_dir}/ventora ${CMAKE_BINARY_DIR}/bin-ventora-link SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/bin-ventora-link DESTINATION ${CMAKE_INSTALL_BINDIR}
    RENAME ventora)

# What Debian asks of every package besides the program: a manual page for the command, and in
# /usr/share/doc/ventora the machine-readable copyright file and the changelog, the compressed
# ones with no time stamp in them.
set(ventora_doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/ventora)
set(ventora_compressed_docs)
foreach(source IN ITEMS resources/ventora.1 cmake/debian/changelog)
    get_filename_component(name ${source} NAME)
    set(compressed ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source}
            ${CMAKE_BINARY_DIR}/compressed/${name}
        COMMAND gzip --best --no-name --force ${CMAKE_BINARY_DIR}/compressed/${name}
        DEPENDS ${PROJECT_SOURCE_DIR}/${source}
        VERBATIM)
    list(APPEND ventora_compressed_docs ${compressed})
endforeach()
add_custom_target(ventora_compressed_docs ALL DEPENDS ${ventora_compressed_docs})
install(FILES ${CMAKE_BINARY_DIR}/compressed/ventora.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/compressed/changelog.gz
    ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${ventora_doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ventora)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ventora)
set(CPACK_PACKAGE_VENDOR "The Ventora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the long description in lines of less than 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Designs ported (bass-reflex) subwoofer boxes for cars from the driver's data,\n"
    "the car and the music: target F-3dB, net volume, port tuning, port length and\n"
    "gross volume, field by field.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# No mailbox answers for the project yet; .invalid says so instead of naming someone else's.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Ventora developers <ventora@ventora.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
# The dependencies are the libraries the program links, as dpkg-shlibdeps finds them; the Qt
# plugins it loads at run time (platform, SVG icon) come with Qt GUI and Qt SVG. The module's
# libraries (Qt Charts, Qt SVG) count too: dpkg-shlibdeps reads every binary in the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian ships programs without their debugging symbols; a RelWithDebInfo build has them.
set(CPACK_STRIP_FILES ON)
include(CPack)
