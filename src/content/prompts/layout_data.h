/*
 * Declares a screen position as game data: `Describe` ties each key to a private field, and the
 * accessors only read them.
 */
#pragma once

#include <array>

#include "data/model/generated.h"

namespace Game::Data::Layout {

enum class AlignHorizontal { LEFT, CENTER, RIGHT };
// The ids stand in the order of the enumerators, so that position 1, "center", matches `CENTER`; a
// value added to one list needs the same place in the other.
constexpr auto EnumIds(AlignHorizontal) { return std::array{"left", "center", "right"}; }

enum class AlignVertical { TOP, MIDDLE, BOTTOM };
constexpr auto EnumIds(AlignVertical) { return std::array{"top", "middle", "bottom"}; }

/// A place on the screen: an alignment and an offset for each axis.
class LayoutData : public Generated<LayoutData> {
 public:
  static constexpr std::string_view CLASS_ID = "layout_data";
  static void Describe(Fields<LayoutData>& fields) {
    fields.Key("horizontal_align", &LayoutData::_horizontalAlign)
        .Key("vertical_align", &LayoutData::_verticalAlign)
        .Key("horizontal_offset", &LayoutData::_horizontalOffset)
        .Key("vertical_offset", &LayoutData::_verticalOffset);
  }

  AlignHorizontal HorizontalAlign() const { return _horizontalAlign; }
  AlignVertical VerticalAlign() const { return _verticalAlign; }
  int HorizontalOffset() const { return _horizontalOffset; }
  int VerticalOffset() const { return _verticalOffset; }

 private:
  // A newly made object is at the top left with no offset until its fields are set.
  AlignHorizontal _horizontalAlign = AlignHorizontal::LEFT;
  AlignVertical _verticalAlign = AlignVertical::TOP;
  int _horizontalOffset = 0;
  int _verticalOffset = 0;
};

}  // namespace Game::Data::Layout
