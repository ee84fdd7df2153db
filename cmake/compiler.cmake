set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -fdiagnostics-color=never)
add_compile_definitions(QT_NO_KEYWORDS)

if(KINETRA_SANITIZE)
    add_compile_options(-Werror -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiles the library headers that nearly every file needs, and any others given.
function(kinetra_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <any> <array> <coroutine> <filesystem> <functional> <map>
        <memory> <optional> <random> <set> <string> <variant> <vector> <fmt/format.h> <QDateTime> <QRegularExpression>
        ${ARGN})
endfunction()
