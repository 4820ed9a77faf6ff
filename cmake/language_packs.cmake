# Adds the packs that WAYWORD_LOCALES names to a target: the tables of each, its hooks, and the list
# through which the engine finds them.

function(wayword_add_language_packs target)
  set(folder "${PROJECT_SOURCE_DIR}/src/translations")
  set(scripts "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")
  set(generated "${PROJECT_BINARY_DIR}/generated")

  file(GLOB known CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*/skin.json")
  list(TRANSFORM known REPLACE "/skin.json" "")
  string(REPLACE "," ";" locales "${WAYWORD_LOCALES}")
  if(locales STREQUAL "all" OR locales STREQUAL "")
    set(locales ${known})
  endif()
  list(REMOVE_DUPLICATES locales)
  list(SORT locales)

  set(declarations "")
  set(addresses "")
  set(names "")
  foreach(locale IN LISTS locales)
    if(NOT locale IN_LIST known)
      list(JOIN known " " known)
      message(FATAL_ERROR "WAYWORD_LOCALES names ${locale}, but the packs are: ${known}")
    endif()
    set(pack "${folder}/${locale}")
    add_custom_command(
      OUTPUT "${generated}/${locale}.cpp"
      COMMAND "${CMAKE_COMMAND}" "-DPACK=${pack}" "-DOUTPUT=${generated}/${locale}.cpp"
              -P "${scripts}/generate_pack.cmake"
      DEPENDS "${pack}/skin.json" "${pack}/templates.json" "${pack}/clauses.json"
              "${pack}/variables.json" "${scripts}/generate_pack.cmake" "${scripts}/pack.cpp.in"
      VERBATIM)
    target_sources(${target} PRIVATE "${generated}/${locale}.cpp" "${pack}/mods.cpp")

    string(REPLACE "-" "_" namespace "${locale}")
    string(APPEND declarations "namespace ${namespace} { extern const LanguagePack pack; }\n")
    string(APPEND addresses "&${namespace}::pack, ")
    string(APPEND names "\"${locale}\", ")
  endforeach()

  configure_file("${scripts}/registry.cpp.in" "${generated}/registry.cpp" @ONLY)
  target_sources(${target} PRIVATE "${generated}/registry.cpp")
endfunction()
