#pragma once

#include <cstdint>
#include <string>

namespace Testing {

/// A grey progressive JPEG of one component and the given number of scans: the DC values, and
/// then one band of AC values after another, each scan a few bytes that say "all zero". Scans
/// past the 883 that a progression can hold send bands again.
std::string ProgressiveJpeg(int side, int scans, bool arithmetic = false);

/// The PNG file with `notes` compressed text chunks after its header, each of which unpacks to
/// nearly 8 MB.
std::string PngWithNotes(const std::string& png, int notes);

/// An SVG drawing of the given size: a square and `strokes` lines across it, each nearly as
/// thick as the drawing is wide.
std::string StrokedSvg(int side, int strokes);

}  // namespace Testing
