# The files that the plug-in reads at run time: the skin and the manual.

file(GLOB GLOWMERE_SKIN CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/skin/gui/*.png)
set(GLOWMERE_MANUAL "${PROJECT_SOURCE_DIR}/docs/manual/Glowmere Manual.pdf")

# Lays them in a Resources folder beside the target's binary, which is where it looks for them.
function(glowmere_lay_resources target)
    set(folder $<TARGET_FILE_DIR:${target}>/Resources/Halvorn/Glowmere)
    add_custom_command(TARGET ${target} POST_BUILD VERBATIM
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/gui
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GLOWMERE_SKIN} ${folder}/gui
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${GLOWMERE_MANUAL} ${folder})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${GLOWMERE_SKIN} ${GLOWMERE_MANUAL})
endfunction()
