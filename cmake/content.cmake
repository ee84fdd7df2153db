# Packs content/ into the resource files that the program loads from its streaming folder.
set(STREAMING_DIR ${CMAKE_BINARY_DIR}/streaming)
set(CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
# A desktop takes the bundles of the default platform.
set(BUNDLE_DIR ${STREAMING_DIR}/android)
file(MAKE_DIRECTORY ${BUNDLE_DIR})
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(content ALL)

# Builds a resource file from "alias=path" entries.
function(kinetra_pack name output)
    set(text "<RCC><qresource>\n")
    set(paths)
    foreach(entry IN LISTS ARGN)
        string(REGEX MATCH "^([^=]*)=(.*)$" _ ${entry})
        string(APPEND text "<file alias=\"${CMAKE_MATCH_1}\">${CMAKE_MATCH_2}</file>\n")
        list(APPEND paths ${CMAKE_MATCH_2})
    endforeach()
    string(REPLACE "&" "&amp;" text "${text}")
    set(list_file ${CMAKE_BINARY_DIR}/generated/${name}.qrc)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${text}</qresource></RCC>\n" @ONLY)
    add_custom_command(OUTPUT ${output} DEPENDS ${list_file} ${paths} VERBATIM
        COMMAND Qt6::rcc --binary --no-compress ${list_file} -o ${output})
    add_custom_target(pack_${name} DEPENDS ${output})
    add_dependencies(content pack_${name})
endfunction()

# Appends an entry for each file below a folder.
function(kinetra_collect entries_name folder prefix)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
    foreach(file IN LISTS files)
        list(APPEND ${entries_name} "${prefix}/${file}=${folder}/${file}")
    endforeach()
    set(${entries_name} ${${entries_name}} PARENT_SCOPE)
endfunction()

set(team_database ${CMAKE_BINARY_DIR}/generated/SQLiteKinetra)
find_program(SQLITE sqlite3 REQUIRED)
add_custom_command(OUTPUT ${team_database} DEPENDS ${CONTENT_DIR}/teams/teams.sql VERBATIM
    COMMAND ${CMAKE_COMMAND} -E rm -f ${team_database}
    COMMAND ${SQLITE} -bail ${team_database} ".read '${CONTENT_DIR}/teams/teams.sql'")

set(builtin "data/SQLiteKinetra=${team_database}")
kinetra_collect(builtin ${CONTENT_DIR}/kit qml/Kinetra/Kit)
kinetra_collect(builtin ${CONTENT_DIR}/ui UI)
# The tweak panel, whose templates its callers find under the prefix "Quillon/Debug/".
kinetra_collect(builtin ${CONTENT_DIR}/quillon Quillon)
kinetra_collect(builtin ${CONTENT_DIR}/data data)
foreach(weight 500 600)
    list(APPEND builtin "fonts/${weight}.woff=${PROJECT_SOURCE_DIR}/node_modules/@fontsource/fredoka/files/fredoka-latin-${weight}-normal.woff")
endforeach()
kinetra_pack(builtin ${STREAMING_DIR}/builtin.rcc ${builtin})

# One file for each BundleType. A bundle whose screens draw only with the kit holds just an empty atlas.
set(bundles Common Tag RedLightGreenLight Team Home Gender Coach AvatarRoom GameLobby PocketReward Tutorial Catch
    SelfReporting Workouts Achievements Quickplay TeacherQuickplay FitnessAssessment)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/empty.atlas CONTENT "\n")
foreach(bundle IN LISTS bundles)
    set(entries)
    kinetra_collect(entries ${CONTENT_DIR}/bundles/${bundle} ${bundle})
    if(NOT entries)
        set(entries ${bundle}/${bundle}.atlas=${CMAKE_BINARY_DIR}/generated/empty.atlas)
    endif()
    string(TOLOWER ${bundle} file_name)
    kinetra_pack(${file_name} ${BUNDLE_DIR}/${file_name}.rcc ${entries})
endforeach()

# The pictograms that content and code name, taken from the pinned packages.
file(GLOB_RECURSE naming_files CONFIGURE_DEPENDS content/*.qml content/*.atlas content/*.json content/*.txt
    content/*.model content/*.html src/*.cpp src/*.h)
add_custom_command(OUTPUT ${STREAMING_DIR}/pictograms.rcc DEPENDS ${naming_files} scripts/lib/pictograms.py VERBATIM
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/lib/pictograms.py ${CMAKE_BINARY_DIR}/generated/pictograms
    COMMAND Qt6::rcc --binary ${CMAKE_BINARY_DIR}/generated/pictograms/list.qrc -o ${STREAMING_DIR}/pictograms.rcc)
add_custom_target(pack_pictograms DEPENDS ${STREAMING_DIR}/pictograms.rcc)
add_dependencies(content pack_pictograms)

# Lets qmllint find the kit under its module name.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/qml/Kinetra)
file(CREATE_LINK ${CONTENT_DIR}/kit ${CMAKE_BINARY_DIR}/qml/Kinetra/Kit SYMBOLIC)
