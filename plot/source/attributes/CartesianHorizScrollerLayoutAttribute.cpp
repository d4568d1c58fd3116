/*
 * Holds the grid, scroll axis and thumb area rectangles of a laid-out horizontal scroller and
 * exchanges them with a saved block.
 */
#include "attributes/CartesianHorizScrollerLayoutAttribute.h"

#include "attributes/BlockValueExchange.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CReadError.h"

// Empty until laid out, so an attribute saved or copied before its first layout holds zeros.
CartesianHorizScrollerLayoutAttribute::CartesianHorizScrollerLayoutAttribute()
    : m_gridRect{0, 0, 0, 0}, m_scrollAxisRect{0, 0, 0, 0}, m_scrollThumbAreaRect{0, 0, 0, 0} {}

CartesianHorizScrollerLayoutAttribute::~CartesianHorizScrollerLayoutAttribute() = default;

io::ReadError CartesianHorizScrollerLayoutAttribute::DoDataExchangeFields(io::CBlock& block,
                                                                          bool reading) {
  io::CReadError err;
  // Each rectangle is exchanged under its own key, and errors are collected without stopping, so a
  // problem with "GridRect" still lets the other two be read or written.
  err += DoDataExchangeRect(block, reading, L"GridRect", m_gridRect);
  err += DoDataExchangeRect(block, reading, L"ScrollAxisRect", m_scrollAxisRect);
  err += DoDataExchangeRect(block, reading, L"ScrollThumbAreaRect", m_scrollThumbAreaRect);
  return err;
}
