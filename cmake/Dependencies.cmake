# The outside libraries, all from tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

# For the content builder only.
pkg_check_modules(Toml REQUIRED IMPORTED_TARGET tomlplusplus)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(FluidSynth REQUIRED IMPORTED_TARGET fluidsynth)
find_file(SoundFont FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
add_library(Flite INTERFACE)
foreach(part flite_cmu_us_awb flite_cmu_us_kal16 flite_cmu_us_rms flite_cmu_us_slt flite)
    find_library(${part}_library ${part} REQUIRED)
    target_link_libraries(Flite INTERFACE ${${part}_library})
endforeach()

if(PENNANTRY_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    include(GoogleTest)
endif()
