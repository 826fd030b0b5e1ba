# The game finds its content relative to its program, so an installation can be moved as a whole.

install(TARGETS vortelline DESTINATION bin)
install(DIRECTORY assets DESTINATION share/vortelline)
install(FILES ${FONT_Regular} ${FONT_Bold} DESTINATION share/vortelline/fonts)
install(FILES packaging/vortelline.desktop DESTINATION share/applications)
install(FILES assets/UI/AppIcon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME vortelline.svg)
