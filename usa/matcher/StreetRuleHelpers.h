// The small helpers that the misplaced-part, similar-name and whole-street
// rule groups of the reference record evaluation share, and the groups'
// entry points between their files.
//
// Thread-safety: pure helpers on the caller's texts.

#ifndef QV_USA_MATCHER_STREETRULEHELPERS_H
#define QV_USA_MATCHER_STREETRULEHELPERS_H

#include <cstdint>

#include "usa/ByteString.h"
#include "usa/CassProcessor.h"
#include "usa/matcher/StreetAgreement.h"

namespace QV::StreetRules {

// The output's review mark (a match by similarity).
inline constexpr int kMarkReview = 4;
// Run flags.
inline constexpr int kRunZipPresent = 7;
inline constexpr int kRunDeliveryLineScan = 9;
inline constexpr int kRunPuertoRico = 11;
inline constexpr int kRunAlternateNameAllowed = 38;
inline constexpr int kRunStandardiseAlternate = 40;
inline constexpr int kRunCorrectedHouseNumber = 43;
inline constexpr int kRunZipKind3 = 66;
// Set when the alias types of the street alias table were applied to the
// input street.
inline constexpr int kRunAliasApplied = 68;
// Similarities below this reject.
inline constexpr std::uint32_t kMinimumSimilarity = 6363;

// TextSimilarity x 100, truncated (0 to 10,000).
std::uint32_t Sim(const ByteString& a, const ByteString& b);
// The larger of the record name's similarity with B's and with A's name.
std::uint32_t NameSim(const StreetAgreement& t);
// A's and B's names without the number word in front when the input has
// one ("ONE OAK" is "OAK"), else the names: the names the run-together
// texts are built from.
inline const ByteString& CutNameA(const StreetAgreement& t) {
  return t.vn1.GetLength() != 0 ? t.nameAWithoutN : t.nameA;
}
inline const ByteString& CutNameB(const StreetAgreement& t) {
  return t.vn1.GetLength() != 0 ? t.vn2s : t.nameB;
}
inline const ByteString& P1(const StreetAgreement& t) { return t.out.PreDirectional.Get(); }
inline const ByteString& P2(const StreetAgreement& t) { return t.out.StreetName.Get(); }
inline const ByteString& P3(const StreetAgreement& t) { return t.out.StreetSuffix.Get(); }
inline const ByteString& P4(const StreetAgreement& t) { return t.out.PostDirectional.Get(); }
inline bool RunFlag(const StreetAgreement& t, int k) { return t.p.RunFlags[k] != 0; }
std::uint32_t CurrentScore(const StreetAgreement& t);
EvaluationOutcome Accept(StreetAgreement& t, std::int32_t status, std::uint32_t score);
EvaluationOutcome Reject(StreetAgreement& t);
void SetReview(StreetAgreement& t, bool on);
// Score plus or minus `delta`, never below 0.
std::uint32_t Shifted(std::uint32_t score, std::int64_t delta);
// Texts without their first word (empty for one word), last word, first
// and last characters (0 when empty).
ByteString WithoutFirstWord(const ByteString& t);
ByteString LastWord(const ByteString& t);
char First(const ByteString& t);
bool IsLetterByte(std::uint8_t c);
char Last(const ByteString& t);
bool AllDigits(const ByteString& t);
bool AllLetters(const ByteString& t);
// The text ends in "ST", "ND", "RD" or "TH".
bool OrdinalEnding(const ByteString& name);
// The record's name shares its first two letters with A's, or a name
// fuzzy flag holds.
bool FirstLettersAgree(const StreetAgreement& t);
// SameWithoutDoubledLetter or SameWithoutBlanks of ref with inWhole or
// inWhole2.
bool WholeFuzzy(const StreetAgreement& t);
// SameWithoutBlanks, SameWithoutVowels or SameWithoutDoubledLetter of the
// record's name with A's or B's name.
bool NameFuzzy(const StreetAgreement& t);
bool NameWithoutBlanks(const StreetAgreement& t);
// The first letters of the record's and A's names without their first
// words agree.
bool RemainderInitialsAgree(const StreetAgreement& t);
// The names without their first words differ in length by less than four.
bool RemainderLengthsClose(const StreetAgreement& t);

// Similar-name groups: kContinue when the group does not decide.
EvaluationOutcome SimilarNamesOnA(StreetAgreement& t);       // status 8
EvaluationOutcome SimilarNamesWithoutSuffix(StreetAgreement& t);  // status 11
EvaluationOutcome SwappedDirectionalsSimilar(StreetAgreement& t);  // status 18
EvaluationOutcome SimilarNames(StreetAgreement& t);          // status 9
// SimilarNames on the names without the number word in front; status 18.
EvaluationOutcome SimilarNumberCutNames(StreetAgreement& t);
EvaluationOutcome NamesSharingTheirStart(StreetAgreement& t);  // status 17
EvaluationOutcome GeneralSimilarity(StreetAgreement& t);     // status 18
// Puerto Rico names of equal word count, and outside Puerto Rico names
// sharing their first two letters with agreeing parts: status 18.
EvaluationOutcome PuertoRicoNames(StreetAgreement& t);
EvaluationOutcome FirstLetterSimilarity(StreetAgreement& t);
// A name run together or split apart (status 11), and a record street
// that begins the input's, the rest kept as extra words (status 18).
EvaluationOutcome RunTogetherOrPrefix(StreetAgreement& t);
// The whole-street group; accepts or rejects.
EvaluationOutcome WholeStreetSimilarity(StreetAgreement& t);

}  // namespace QV::StreetRules

#endif  // QV_USA_MATCHER_STREETRULEHELPERS_H
