#pragma once
// The part id under which a table registers each of its probe regions; the sub id it carries
// is told beside each kind.
enum TableProbeRegionKind : int {
  kTableRegion = 0,               // the whole table rectangle; id::invalidID
  kHeaderCellRegion = 1,          // the column shown at that display position
  kCellRegion = 2,                // the id of the cell's object, id::invalidID without one
  kVerticalGridLineRegion = 3,    // the column left of the line
  kHorizontalGridLineRegion = 4,  // a row index
  kUpArrowRegion = 5,
  kDownArrowRegion = 6,
  kLeftArrowRegion = 7,
  kRightArrowRegion = 8,
  kPageUpRegion = 9,     // vertical track above the thumb
  kPageDownRegion = 10,  // vertical track below the thumb
  kVerticalThumbRegion = 11,
  kPageLeftRegion = 12,   // horizontal track left of the thumb
  kPageRightRegion = 13,  // horizontal track right of the thumb
  kHorizontalThumbRegion = 14,
  kRowNumberRegion = 15,  // the row
  kShadowRegion = 16,     // a floating table's drop shadow; id::invalidID
};
