# Under the prefix:
#   lib/vst3/Glowmere.vst3    the plug-in; hosts look there for the prefixes /usr and /usr/local
#   lib/glowmere/             the Standalone, with its resources beside it
#   bin/                      glowmere-render, and a link to the Standalone

install(DIRECTORY "$<GENEX_EVAL:$<TARGET_PROPERTY:Glowmere_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>" DESTINATION lib/vst3)

install(TARGETS Glowmere_Standalone RUNTIME DESTINATION lib/glowmere)
install(DIRECTORY $<TARGET_FILE_DIR:Glowmere_Standalone>/Resources DESTINATION lib/glowmere)

install(TARGETS glowmere-render RUNTIME DESTINATION bin)
install(CODE [[file(CREATE_LINK ../lib/glowmere/Glowmere "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/glowmere" SYMBOLIC)]])
