# What a window test's results depend on beyond its own code, pinned the same on every machine:
# the fonts, the locale, the style, the scale, and no desktop theme.

# The font files of the packages named in font_packages.txt, as dpkg installed them.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/font_packages.txt font_packages REGEX "^[^#]")
set(font_files)
foreach(package IN LISTS font_packages)
    execute_process(COMMAND dpkg-query -L ${package}
        OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
        message(FATAL_ERROR "The window tests' fonts need ${package}: run scripts/install-deps")
    endif()
    # Installing, upgrading or removing the package writes the configuration anew.
    set_property(DIRECTORY APPEND PROPERTY
        CMAKE_CONFIGURE_DEPENDS /var/lib/dpkg/info/${package}.list)
    string(REPLACE "\n" ";" listed "${listed}")
    list(FILTER listed INCLUDE REGEX "\\.(ttf|otf)$")
    list(APPEND font_files ${listed})
endforeach()
set(font_dirs ${font_files})
list(TRANSFORM font_dirs REPLACE "/[^/]*$" "")
list(REMOVE_DUPLICATES font_dirs)

list(TRANSFORM font_dirs PREPEND "    <dir>")
list(TRANSFORM font_dirs APPEND "</dir>")
list(JOIN font_dirs "\n" VENTORA_FONT_DIRS)
list(TRANSFORM font_files PREPEND "            <glob>")
list(TRANSFORM font_files APPEND "</glob>")
list(JOIN font_files "\n" VENTORA_FONT_FILES)
set(VENTORA_FONT_CACHE ${CMAKE_CURRENT_BINARY_DIR}/fontconfig-cache)
configure_file(${CMAKE_CURRENT_LIST_DIR}/fonts.conf.in ${CMAKE_CURRENT_BINARY_DIR}/fonts.conf @ONLY)

# An empty folder for the user's settings: fontconfig's own rules and Qt's are read from there.
set(empty_config ${CMAKE_CURRENT_BINARY_DIR}/window-test-config)
file(MAKE_DIRECTORY ${empty_config})

set(VENTORA_WINDOW_TEST_ENVIRONMENT
    FONTCONFIG_FILE=set:${CMAKE_CURRENT_BINARY_DIR}/fonts.conf
    XDG_CONFIG_HOME=set:${empty_config}
    QT_QPA_PLATFORM=set:offscreen
    # The comma-locale tests choose their locale themselves, from LOCPATH.
    LC_ALL=set:C.UTF-8
    LOCPATH=set:${VENTORA_TEST_LOCALES}
    QT_STYLE_OVERRIDE=set:Fusion
    # No desktop theme, such as qt6ct, to choose the style, font and palette, and Qt's own
    # scale, whatever the desktop that started the tests asks for.
    QT_QPA_PLATFORMTHEME=unset:
    QT_SCALE_FACTOR=unset:
    QT_SCREEN_SCALE_FACTORS=unset:
    QT_ENABLE_HIGHDPI_SCALING=unset:
    QT_SCALE_FACTOR_ROUNDING_POLICY=unset:
    QT_FONT_DPI=unset:
    QT_USE_PHYSICAL_DPI=unset:)

# Gives each named test the pinned environment, and the comma locale it may ask for.
function(ventora_window_test_environment)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT_MODIFICATION
        ${VENTORA_WINDOW_TEST_ENVIRONMENT})
    set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED comma_locale)
endfunction()
