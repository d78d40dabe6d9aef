// The carrier route and record type of a unique ZIP code's add-on from the
// "UNQ" records of the main US file.

#include <gtest/gtest.h>

#include <string>

#include "usa/checks/ZipPlus4Check.h"
#include "usa/matcher/UsReferenceFixture.h"

namespace QV {
namespace {

std::string Text(const ByteString& s) {
  return std::string(s.GetLength() != 0 ? s.GetBuffer() : "", s.GetLength());
}

class UniqueZipRouteTest : public Testing::UsReferenceFixture {
 protected:
  void SetUp() override {
    Testing::UsReferenceWriter w;
    w.AddZip("UNQ270011234", {27001, 0, 0, 0});
    w.AddZip("UNQ250051234", {25005, 0, 0, 0});
    w.AddZip("UNQ010011234", {1001, 0, 0, 0});
    w.AddZip("UNQ627010000", {0, 0, 0, 0});
    w.AddZip("UNQ627010001", {999, 0, 0, 0});
    Open(w);
  }
  bool Lookup(const char* zip, const char* addOn) {
    return LookupUniqueZipRoute(*matcher, ByteString(&working, zip), ByteString(&working, addOn),
                                route, type);
  }
  ByteString route{&working}, type{&working};
};

TEST_F(UniqueZipRouteTest, RouteCodesDecodeIntoTypeAndRoute) {
  const struct {
    const char* zip;
    const char* type;
    const char* route;
  } cases[] = {{"27001", "S", "C001"}, {"25005", "R", "R005"}, {"01001", "F", "B001"}};
  for (const auto& c : cases) {
    route.Clear();
    type.Clear();
    EXPECT_TRUE(Lookup(c.zip, "1234")) << c.zip;
    EXPECT_EQ(Text(type), c.type);
    EXPECT_EQ(Text(route), c.route);
  }
}

TEST_F(UniqueZipRouteTest, DefaultsWithoutARoute) {
  // Route code 0: the default, whatever the outputs held.
  type.AssignCString("H");
  EXPECT_FALSE(Lookup("62701", "0000"));
  EXPECT_EQ(Text(route), "C000");
  EXPECT_EQ(Text(type), "S");
  // No record: the default only into an empty record type.
  type.AssignCString("H");
  route.AssignCString("R002");
  EXPECT_FALSE(Lookup("62701", "9999"));
  EXPECT_EQ(Text(type), "H");
  EXPECT_EQ(Text(route), "R002");
  type.Clear();
  EXPECT_FALSE(Lookup("62701", "9999"));
  EXPECT_EQ(Text(route), "C000");
  // A code outside the decodable range is found but changes nothing.
  type.AssignCString("H");
  route.AssignCString("R002");
  EXPECT_TRUE(Lookup("62701", "0001"));
  EXPECT_EQ(Text(type), "H");
  EXPECT_EQ(Text(route), "R002");
}

}  // namespace
}  // namespace QV
