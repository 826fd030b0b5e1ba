# The programs find their content in ../share/vortelline, in the build folder as in an installation.

set(VORTELLINE_SHARE ${PROJECT_BINARY_DIR}/share/vortelline)
file(MAKE_DIRECTORY ${VORTELLINE_SHARE}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${VORTELLINE_SHARE}/assets SYMBOLIC)

foreach(weight Regular Bold)
  find_file(FONT_${weight} Roboto-${weight}.ttf REQUIRED
            PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF /usr/share/fonts/truetype/roboto /usr/share/fonts/TTF)
  file(CREATE_LINK ${FONT_${weight}} ${VORTELLINE_SHARE}/fonts/Roboto-${weight}.ttf SYMBOLIC)
endforeach()
