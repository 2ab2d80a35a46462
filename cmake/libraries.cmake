# The general libraries that the game calls. packages.txt names their packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
# Everything links `pugixml::static`: the readers call the tree's small accessors for every
# attribute and child they look at, and from the static library each is a direct call rather than
# one through the shared library's table of addresses.
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(ZLIB REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
# The sound library under SDL, only to keep what it prints out of the game's output.
pkg_check_modules(Alsa REQUIRED IMPORTED_TARGET alsa)
# The display library under SDL, for the same reason.
pkg_check_modules(Wayland REQUIRED IMPORTED_TARGET wayland-client)
# The decoders of PNG and JPEG files and the renderer of SVG drawings, through their own
# interfaces: their limits, warnings and progress are what keep a hostile picture from costing
# minutes.
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng16)
pkg_check_modules(Jpeg REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
# To fold archives' names as file systems that ignore case fold them.
pkg_check_modules(Utf8Proc REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(Md REQUIRED IMPORTED_TARGET libmd)
# Only its headers: the notifier loads the library itself. Its calls hand over GLib's objects.
pkg_check_modules(Notify REQUIRED libnotify)
pkg_check_modules(GObject REQUIRED IMPORTED_TARGET gobject-2.0)
pkg_check_modules(FriBidi REQUIRED IMPORTED_TARGET fribidi)

# Sets `result` to the installed font file of this name.
function(veldra_find_font result name)
  find_file(${result} ${name} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/comfortaa truetype/noto noto TTF)
endfunction()
