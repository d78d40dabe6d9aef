// The perfect-hash dictionary forms: permute, lookups of each form, every
// check refusing, candidates beyond n, and the 28-byte hashing cut.

#include "text/PerfectHashDictionary.h"

#include <gtest/gtest.h>

#include "text/TinyDictionary.h"

namespace QV {
namespace {

using test::TinyDictionary;

// Exercises perfect-hash lookups on small dictionaries that TinyDictionary builds inside each
// test. The bit permutation comes first, then a suite run once per dictionary form, then keys
// longer than the 28 bytes the hash covers. Tests look keys up through Dict(), with EntryOf giving
// the expected entry, and several alter check tables or bounds to show which step refuses a key.
// Entries count from 1, and 0 means not found.
TEST(PermuteBitsTest, GivesTheGeneratorsVectors) {
  const std::uint32_t b16[] = {0, 45331, 45595, 60904, 32749};
  const std::uint32_t b17[] = {0, 21796, 42263, 125838, 81233};
  for (std::uint32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(PermuteBits(i, 16), b16[i]) << i;
    EXPECT_EQ(PermuteBits(i, 17), b17[i]) << i;
  }
}

// All 1024 inputs must land below 1024 without a repeat, so each output is hit exactly once. The
// range assertion has to come first because indexing the vector is unchecked.
TEST(PermuteBitsTest, IsABijection) {
  std::vector<bool> seen(1u << 10, false);
  for (std::uint32_t i = 0; i < (1u << 10); ++i) {
    const std::uint32_t p = PermuteBits(i, 10);
    ASSERT_LT(p, 1u << 10);
    ASSERT_FALSE(seen[p]);
    seen[p] = true;
  }
}

// The lengths matter to the tests below: 7, 10, 6, 9 and 6 bytes in this order.
const std::vector<std::string> kKeys = {"ROAD$$$", "STRASSEDEU", "RUEFRA", "AVENUE$$$", "WEG$$$"};

class FormTest : public ::testing::TestWithParam<PerfectHashForm> {};

TEST_P(FormTest, FindsEveryKeyAndRefusesOthers) {
  TinyDictionary t(GetParam(), kKeys, true, true);
  ASSERT_NE(t.Dict().check16, nullptr) << "no salt found";
  // One slot more than there are keys, since entries run from 1 to 5. With the range and no-repeat
  // checks, the five keys must fill all five entries.
  std::vector<bool> used(kKeys.size() + 1, false);
  for (const std::string& k : kKeys) {
    const std::uint32_t e = PerfectHashLookup(t.Dict(), TinyDictionary::Bytes(k), TinyDictionary::Size(k));
    ASSERT_GE(e, 1u) << k;
    ASSERT_LE(e, kKeys.size());
    EXPECT_EQ(e, t.EntryOf(k));
    EXPECT_FALSE(used[e]);
    used[e] = true;
  }
  // Near misses of stored keys: a word without its tail or with another one, one byte too few, one
  // byte too many, and the empty key.
  for (const std::string k : {"ROAD", "ROADGBR", "", "X", "WEG$$", "STRASSEDEUX"}) {
    EXPECT_EQ(PerfectHashLookup(t.Dict(), TinyDictionary::Bytes(k), TinyDictionary::Size(k)), 0u) << k;
  }
}

TEST_P(FormTest, EachCheckRefusesOnItsOwn) {
  const std::string key = "RUEFRA";
  const auto* bytes = TinyDictionary::Bytes(key);
  const std::uint32_t n = TinyDictionary::Size(key);
  {
    TinyDictionary t(GetParam(), kKeys, true, true);
    // Flipping one bit leaves check16 and the length matching, so only check32 can refuse. The
    // candidate below stays nonzero because the hash still leads to an entry.
    t.Check32()[t.EntryOf(key)] ^= 1;
    EXPECT_EQ(PerfectHashLookup(t.Dict(), bytes, n), 0u);
    EXPECT_NE(PerfectHashCandidate(t.Dict(), bytes, n), 0u);
  }
  {
    TinyDictionary t(GetParam(), kKeys, true, true);
    // The key has 6 bytes, so a stored length of 7 is the only mismatch.
    t.Length8()[t.EntryOf(key)] = 7;
    EXPECT_EQ(PerfectHashLookup(t.Dict(), bytes, n), 0u);
  }
  {
    // Built without check32 and length8, so check16 alone decides. The first lookup shows that the
    // key is found without the optional tables.
    TinyDictionary t(GetParam(), kKeys, false, false);
    EXPECT_EQ(PerfectHashLookup(t.Dict(), bytes, n), t.EntryOf(key));
    // Changes the high byte only, so a comparison of just the low byte would miss it.
    t.Check16()[t.EntryOf(key)] ^= 0x100;
    EXPECT_EQ(PerfectHashLookup(t.Dict(), bytes, n), 0u);
  }
}

TEST_P(FormTest, CandidateBeyondTheKeyCountReadsNoEntryTable) {
  TinyDictionary t(GetParam(), kKeys, true, true);
  std::string last;
  // Finds the key that holds the highest entry, 5, which is the one that drops out when the count
  // shrinks by one.
  for (const std::string& k : kKeys) {
    if (t.EntryOf(k) == kKeys.size()) last = k;
  }
  ASSERT_FALSE(last.empty());
  // Works on a copy, so the null pointers and smaller count do not touch the dictionary's own
  // description.
  PerfectHashDictionary d = t.Dict();
  d.n = static_cast<std::uint32_t>(kKeys.size() - 1);
  d.check16 = nullptr;  // would fault if read
  d.check32 = nullptr;
  d.length8 = nullptr;
  EXPECT_EQ(PerfectHashCandidate(d, TinyDictionary::Bytes(last), TinyDictionary::Size(last)), 0u);
  EXPECT_EQ(PerfectHashLookup(d, TinyDictionary::Bytes(last), TinyDictionary::Size(last)), 0u);
}

TEST_P(FormTest, LengthBoundsRefuseBeforeHashing) {
  TinyDictionary t(GetParam(), kKeys, true, true);
  // Both refused keys are stored and would otherwise be found. Lengths 6 and 10 lie just outside 7
  // to 9, while the 7-byte key shows that the lower bound is inclusive.
  t.Dict().minLength = 7;
  t.Dict().maxLength = 9;
  EXPECT_EQ(PerfectHashLookup(t.Dict(), TinyDictionary::Bytes("RUEFRA"), 6), 0u);
  EXPECT_EQ(PerfectHashLookup(t.Dict(), TinyDictionary::Bytes("STRASSEDEU"), 10), 0u);
  EXPECT_EQ(PerfectHashLookup(t.Dict(), TinyDictionary::Bytes("ROAD$$$"), 7), t.EntryOf("ROAD$$$"));
}

// Every prefix of a key through PerfectHashPrefixes gives what the plain
// lookup gives it: the candidate (which the shared block state decides) and
// the full lookup, for keys around the 28- and 32-byte marks of the block
// hash and past the longest key the prefixes share state for.
TEST_P(FormTest, PrefixesAgreeWithThePlainLookup) {
  TinyDictionary t(GetParam(), kKeys, true, true);
  ASSERT_NE(t.Dict().check16, nullptr) << "no salt found";
  std::string bytes;
  // 151 is odd, so the 80 bytes are all different modulo 256: 7, 158, 53 and so on. Values above
  // 127 are among them.
  for (int i = 0; i < 80; ++i) bytes.push_back(static_cast<char>((i * 151 + 7) & 0xFF));
  std::vector<std::string> keys = {"STRASSEDEU" + bytes.substr(0, 40), "ROAD$$$", "WEG$$$X",
                                   "AVENUE$$$" + std::string(60, 'A'), ""};
  for (std::uint32_t n : {27u, 28u, 31u, 32u, 33u, 60u, 63u, 64u, 80u}) {
    keys.push_back(bytes.substr(0, n));
  }
  for (const std::string& k : keys) {
    const auto* key = TinyDictionary::Bytes(k);
    const auto n = TinyDictionary::Size(k);
    // Built once per text and then asked for every length, so state left wrong by one block would
    // show up as a difference from the plain lookup.
    const PerfectHashPrefixes prefixes(t.Dict(), key, n);
    for (std::uint32_t l = 0; l <= n; ++l) {
      EXPECT_EQ(prefixes.Candidate(l), PerfectHashCandidate(t.Dict(), key, l)) << k.size() << " " << l;
      EXPECT_EQ(prefixes.Find(l), PerfectHashLookup(t.Dict(), key, l)) << k.size() << " " << l;
    }
    // A length beyond the text must give no entry.
    EXPECT_EQ(prefixes.Find(n + 1), 0u);
  }
  // The stored keys are found as prefixes of longer texts.
  const std::string longer = "STRASSEDEU" + bytes.substr(0, 40);
  const PerfectHashPrefixes prefixes(t.Dict(), TinyDictionary::Bytes(longer),
                                     TinyDictionary::Size(longer));
  EXPECT_EQ(prefixes.Find(10), t.EntryOf("STRASSEDEU"));
}

INSTANTIATE_TEST_SUITE_P(Forms, FormTest,
                         ::testing::Values(PerfectHashForm::kOneLevel, PerfectHashForm::kTwoLevel,
                                           PerfectHashForm::kBlock));

TEST(PerfectHashCutTest, KeysBeyond28BytesShareTheHashButNotTheCheck16) {
  const std::string a = std::string(28, 'A') + "B";   // 29 bytes
  const std::string b = std::string(28, 'A') + "C";   // same first 28 bytes
  // With check32 and length8 both off, only check16 can tell the two 29-byte keys apart.
  TinyDictionary t(PerfectHashForm::kTwoLevel, {a, "SHORT", "OTHER"}, false, false);
  const std::uint32_t e = PerfectHashLookup(t.Dict(), TinyDictionary::Bytes(a), 29);
  EXPECT_EQ(e, t.EntryOf(a));
  EXPECT_EQ(PerfectHashCandidate(t.Dict(), TinyDictionary::Bytes(b), 29), e);
  EXPECT_EQ(PerfectHashLookup(t.Dict(), TinyDictionary::Bytes(b), 29), 0u);
  // With check32 (first 28 bytes only) the check16 still tells them apart.
  TinyDictionary t32(PerfectHashForm::kTwoLevel, {a, "SHORT", "OTHER"}, true, false);
  EXPECT_EQ(PerfectHashLookup(t32.Dict(), TinyDictionary::Bytes(b), 29), 0u);
  // A 28-byte key is an ordinary key.
  const std::string k28(28, 'Z');
  TinyDictionary t28(PerfectHashForm::kOneLevel, {k28, "SHORT"}, true, true, 1);
  EXPECT_EQ(PerfectHashLookup(t28.Dict(), TinyDictionary::Bytes(k28), 28), t28.EntryOf(k28));
}

// The whole-key check32 tells apart keys that part after byte 28, on its
// own: here check16 is made to hold for the other key too.
TEST(PerfectHashCutTest, WholeKeyCheck32RefusesKeysThatPartAfter28Bytes) {
  const std::string a = std::string(28, 'A') + "B";
  const std::string b = std::string(28, 'A') + "C";
  TinyDictionary t(PerfectHashForm::kTwoLevel, {a, "SHORT", "OTHER"}, true, false);
  const std::uint32_t e = t.EntryOf(a);
  // The rest of the test needs the other key to land on the same entry, otherwise its refusal
  // would say nothing about check32.
  ASSERT_EQ(PerfectHashCandidate(t.Dict(), TinyDictionary::Bytes(b), 29), e);
  // check16 is the key length XORed with a 16-bit hash of the whole key. Storing the other key's
  // value here makes that key pass.
  t.Check16()[e] = static_cast<std::uint16_t>(29 ^ ZBRL::PearsonHash16(TinyDictionary::Bytes(b), 29));
  EXPECT_EQ(PerfectHashLookup(t.Dict(), TinyDictionary::Bytes(b), 29), e) << "first 28 bytes only";
  // The stored value and the flag change together, because the flag tells the lookup which hash to
  // compare with. The refusal that follows comes from check32 alone, as check16 still fits the
  // other key.
  t.Check32()[e] = ZBRL::PearsonHash32Full(TinyDictionary::Bytes(a), 29);
  t.Dict().check32Full = true;
  EXPECT_EQ(PerfectHashLookup(t.Dict(), TinyDictionary::Bytes(b), 29), 0u);
  // Puts the original key's check16 back, without which that key would be refused too. It must
  // still be found under the whole-key check32.
  t.Check16()[e] = static_cast<std::uint16_t>(29 ^ ZBRL::PearsonHash16(TinyDictionary::Bytes(a), 29));
  EXPECT_EQ(PerfectHashLookup(t.Dict(), TinyDictionary::Bytes(a), 29), e);
}

}  // namespace
}  // namespace QV
