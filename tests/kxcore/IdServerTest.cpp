/*
 * Checks that VelmarIDServer numbers upwards from id::initialID without gaps or repeats, also
 * across saving and reloading. The next id travels in a CBlock: WriteNextUniqueID stores it, and
 * ResetNextUniqueID takes it into another server or reports why it did not. A refused or outdated
 * value leaves the server's own count in force.
 */
#include <gtest/gtest.h>

#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_named_value.h"
#include "kxcore/names/VelmarIDServer.h"

namespace {

TEST(VelmarIDServer, HandsOutIdsFromInitialIDAndContinuesAfterReload) {
  VelmarIDServer server;
  EXPECT_EQ(server.GetNewID(), id::initialID);
  EXPECT_EQ(server.GetNewID(), id::initialID + 1);
  // Calls through the interface draw from the same counter.
  IIDServer& face = server;
  EXPECT_EQ(face.GetNewID(), id::initialID + 2);

  io::CBlock block(L"PlotDisplayDataManager");
  server.WriteNextUniqueID(block);
  VelmarIDServer reloaded;
  EXPECT_EQ(reloaded.ResetNextUniqueID(block), io::kReadOK);
  EXPECT_EQ(reloaded.GetNewID(), id::initialID + 3);
}

TEST(VelmarIDServer, MissingOrDamagedStateKeepsTheNumbering) {
  VelmarIDServer server;
  server.GetNewID();
  io::CBlock empty(L"B");
  EXPECT_EQ(server.ResetNextUniqueID(empty), io::kReadNotFound);
  io::CBlock text(L"B");
  text.AddValue(VelmarIDServer::kNextIDKey, io::CBlock_value(AString(L"seven")));
  EXPECT_EQ(server.ResetNextUniqueID(text), io::kReadNotTaken);
  io::CBlock low(L"B");
  low.AddValue(VelmarIDServer::kNextIDKey, io::CBlock_value(id::initialID - 5));
  EXPECT_EQ(server.ResetNextUniqueID(low), io::kReadNotTaken);
  // Only one id has been handed out so far, so the three refused blocks neither advanced nor reset
  // the count.
  EXPECT_EQ(server.GetNewID(), id::initialID + 1);

  // A saved next id below one already handed out never makes an id repeat.
  io::CBlock older(L"B");
  older.AddValue(VelmarIDServer::kNextIDKey, io::CBlock_value(id::initialID + 1));
  EXPECT_EQ(server.ResetNextUniqueID(older), io::kReadOK);
  EXPECT_EQ(server.GetNewID(), id::initialID + 2);
}

}  // namespace
