// The small services of the sound rules: character tests on texts and on an
// encoder's working word, and the key appends.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "match/phonetic/DoubleMetaphoneEncoder.h"
#include "match/phonetic/PhoneticTextTests.h"

namespace QV {
namespace {

std::string Key(const std::uint8_t* key) { return reinterpret_cast<const char*>(key); }

TEST(PhoneticTextTestsTest, TextFormsOfEachWidth) {
  const std::uint8_t bytes[] = {'S', 'C', 'H', 0};
  const std::uint16_t wide[] = {'S', 0x0100 + 'C', 'H', 0};
  EXPECT_TRUE(UnitIs(bytes, 3, 0, 'S'));
  EXPECT_FALSE(UnitIs(bytes, 3, 3, '\0'));  // at the end: never a unit
  // A 16-bit unit above 255 never matches a character.
  EXPECT_FALSE(UnitIs(wide, 3, 1, 'C'));
  EXPECT_TRUE(HasTextAt(bytes, 3, 0, "SCH"));
  EXPECT_TRUE(HasTextAt(bytes, 3, 1, "CH"));
  EXPECT_FALSE(HasTextAt(bytes, 3, 1, "CHX"));
  EXPECT_FALSE(HasTextAt(wide, 3, 0, "SC"));
  // At the length: only the empty literal matches.
  EXPECT_TRUE(HasTextAt(bytes, 3, 3, ""));
  EXPECT_FALSE(HasTextAt(bytes, 3, 3, "A"));
  EXPECT_TRUE(HasTextAt(bytes, 3, 9, ""));
  // A token's zero unit is in every set (the set's own terminator).
  EXPECT_TRUE(UnitIsOneOf(bytes, 3, "XYZ"));
  EXPECT_TRUE(UnitIsOneOf(bytes, 1, "AEC"));
  EXPECT_FALSE(UnitIsOneOf(bytes, 1, "AEI"));
}

TEST(PhoneticEncoderServicesTest, WordBufferTests) {
  DoubleMetaphoneEncoder8 e;
  const std::uint8_t word[] = {'B', 'I', 'G'};
  e.LoadWord(word, 3);
  EXPECT_TRUE(e.UnitIsOneOf(1, "AEIOUY"));
  EXPECT_TRUE(e.UnitIsOneOf(3, " "));  // the trailing blank
  EXPECT_TRUE(e.HasTextAt(0, 2, "BIX"));
  EXPECT_FALSE(e.HasTextAt(0, 3, "BIX"));
  EXPECT_TRUE(e.HasTextAt(2, 0, "Q"));  // n = 0: true whatever the units
  EXPECT_FALSE(e.HasTextAt(0, 0, ""));
  EXPECT_FALSE(e.HasTextAt(0, 0, nullptr));
  const char* const literals[] = {"XX", "IG", nullptr};
  EXPECT_TRUE(e.HasAnyTextAt(1, 2, literals));
  EXPECT_FALSE(e.HasAnyTextAt(0, 2, literals));
  // The trailing blank's position is accepted, one past it is not; a
  // negative position never is.
  const char* const blank[] = {"G ", nullptr};
  EXPECT_TRUE(e.HasAnyTextAt(2, 2, blank));
  EXPECT_FALSE(e.HasAnyTextAt(3, 2, blank));
  EXPECT_FALSE(e.HasAnyTextAt(-1, 1, literals));
  const char* const none[] = {nullptr};
  EXPECT_FALSE(e.HasAnyTextAt(0, 0, none));
}

TEST(PhoneticEncoderServicesTest, KeyAppends) {
  DoubleMetaphoneEncoder8 e;
  e.ResetKeys();
  for (int i = 0; i < 9; ++i) e.AddToKeys(static_cast<char>('A' + i));
  EXPECT_EQ(Key(e.Primary()), "ABCDEFGH");  // the ninth is dropped
  EXPECT_EQ(Key(e.Alternate()), "ABCDEFGH");
  EXPECT_FALSE(e.AlternateGiven());

  e.ResetKeys();
  e.AddToKeys('K', ' ');
  EXPECT_EQ(Key(e.Primary()), "K");
  EXPECT_EQ(Key(e.Alternate()), "");
  EXPECT_TRUE(e.AlternateGiven());

  struct Case {
    const char* text;
    const char* alternate;
    const char* primary;
    const char* secondKey;
    bool given;
  };
  const Case cases[] = {
      {"KS", nullptr, "KS", "KS", false},
      {"X", "", "X", "X", false},
      {" ", "", " ", "", false},
      {"T", "0", "T", "0", true},
      {"S", " ", "S", "", true},
  };
  for (const Case& c : cases) {
    e.ResetKeys();
    e.AddTextToKeys(c.text, c.alternate);
    EXPECT_EQ(Key(e.Primary()), c.primary) << c.text;
    EXPECT_EQ(Key(e.Alternate()), c.secondKey) << c.text;
    EXPECT_EQ(e.AlternateGiven(), c.given) << c.text;
  }
  // A text stops mid-way when the key is full.
  e.ResetKeys();
  e.AddTextToKeys("ABCDEF", nullptr);
  e.AddTextToKeys("GHIJ", nullptr);
  EXPECT_EQ(Key(e.Primary()), "ABCDEFGH");
  EXPECT_EQ(e.PrimaryCount(), 8u);
}

TEST(PhoneticEncoderServicesTest, KeysGoToTheCallersBuffers) {
  DoubleMetaphoneEncoder8 e;
  std::uint8_t primary[9];
  std::uint8_t alternate[9];
  ASSERT_TRUE(e.SetKeyBuffers(1, primary, 9, alternate, 9));
  EXPECT_TRUE(e.ExternalKeys());
  e.ResetKeys();
  e.AddTextToKeys("PK", nullptr);
  EXPECT_EQ(Key(primary), "PK");
  EXPECT_EQ(Key(alternate), "PK");
  // Encoding still works after the services were used.
  const std::uint8_t word[] = {'S', 'M', 'I', 'T', 'H'};
  ASSERT_TRUE(e.Encode(word, 5));
  EXPECT_EQ(Key(primary), "SM@");
}

}  // namespace
}  // namespace QV
