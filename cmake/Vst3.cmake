# What a VST3 needs on Linux beyond what JUCE gives it.

# JUCE 7.0.5 lists the host's run loop once for each open editor, and when one closes it removes every entry: the other
# editors then get no more events. Where that is so, the target compiles a copy of the wrapper that removes one.
function(glowmere_mend_vst3_wrapper target)
    set(client ${juce_modules}/juce_audio_plugin_client)
    set(wrapper ${client}/VST3/juce_VST3_Wrapper.cpp)
    if(NOT EXISTS ${wrapper})
        return()
    endif()

    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${wrapper})
    file(READ ${wrapper} original)
    string(REPLACE "hostRunLoops.erase (runLoop)" "hostRunLoops.extract (runLoop)" mended "${original}")
    if(mended STREQUAL original)
        return()
    endif()

    set(copy ${CMAKE_CURRENT_BINARY_DIR}/MendedVst3Wrapper.cpp)
    file(WRITE ${copy}.new "${mended}")
    file(COPY_FILE ${copy}.new ${copy} ONLY_IF_DIFFERENT) # Configuring again should not compile it again.
    target_sources(${target} PRIVATE ${copy})
    set_source_files_properties(${copy} PROPERTIES INCLUDE_DIRECTORIES ${client}/VST3)
    set_source_files_properties(${client}/juce_audio_plugin_client_VST3.cpp PROPERTIES HEADER_FILE_ONLY ON)
endfunction()

# Hidden visibility does not reach the standard library's templates, and some of their symbols would keep the plug-in
# from ever being unloaded.
function(glowmere_export_only_vst3_entry_points target)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/Vst3Exports.map)
    file(CONFIGURE OUTPUT ${script} CONTENT "{ global: GetPluginFactory; ModuleEntry; ModuleExit; local: *; };\n")
    target_link_options(${target} PRIVATE -Wl,--version-script=${script})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
