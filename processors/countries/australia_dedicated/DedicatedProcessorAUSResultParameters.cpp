// DedicatedProcessorAUS: the result parameters ElementRelevance,
// ResultPercentage, ProcessStatus and MailabilityScore of the one result.

#include <cstdio>
#include <cstring>

#include "model/ResultStatusTexts.h"
#include "processors/countries/australia_dedicated/DedicatedProcessorAUS.h"

namespace QV {

namespace {

// Positions 0 to 17 of the status texts take part; 18 and 19 do not.
constexpr int kExamined = 18;
// Row numbers in m_aCheckRows, not positions in the status texts.
constexpr std::int32_t kRowLocality = 16;
constexpr std::int32_t kRowPostcode = 17;

bool AnyNotEmpty(std::initializer_list<const UniString*> texts) {
  for (const UniString* t : texts) {
    if (!t->IsEmpty()) return true;
  }
  return false;
}

// The narrowing loses nothing here, as SetElementRelevance writes only the digits 0 and 1.
char RelevanceAt(const UniString& relevance, int i) {
  return static_cast<char>(relevance.CodePointAt(i));
}

}  // namespace

// Eight zeros count as not found, because SetProcessStatus stores that text when it rejects an
// address.
bool DedicatedProcessorAUS::IsDpidFound() const {
  const UniString& dpid = m_pWork->m_Result.m_usDpid;
  return !dpid.IsEmpty() && !dpid.EqualsAscii("00000000");
}

// Has to run first of the three setters: SetResultPercentage weighs the positions marked here, and
// SetProcessStatus reads them and may then reset the percentage and the identifier.
void DedicatedProcessorAUS::SetElementRelevance() {
  AddressRecord* result = FirstResult();
  if (result == nullptr) return;
  const AusResultFields& r = m_pWork->m_Result;
  // Twenty positions and the terminator. They stay zero without an identifier and a street or
  // postal match. A street match with postcode, locality, state, street name and house number
  // marks 0, 2, 4, 6, 8 and 18 and gives "10101010100000000010".
  char text[21] = "00000000000000000000";
  if (IsDpidFound() && (r.m_bStreetMatched != 0 || r.m_bPostalMatched != 0)) {
    auto mark = [&text](int i, bool on) {
      if (on) text[i] = '1';
    };
    mark(0, !r.m_usOutPostcode.IsEmpty());
    mark(2, !r.m_usOutLocality.IsEmpty());
    mark(4, !r.m_usOutState.IsEmpty());
    if (r.m_bStreetMatched != 0) {
      mark(6, AnyNotEmpty({&r.m_usOutStreetName, &r.m_usOutStreetSuffix, &r.m_usOutStreetType}));
      mark(8, AnyNotEmpty({&r.m_usOutHouseNumber1, &r.m_usOutHouseNumber1Suffix,
                           &r.m_usOutHouseNumber2, &r.m_usOutHouseNumber2Suffix}));
    }
    if (r.m_bPostalMatched != 0) {
      mark(10, AnyNotEmpty({&r.m_usOutPostalDeliveryType, &r.m_usOutPostalDeliveryPrefix,
                            &r.m_usOutPostalDeliverySuffix, &r.m_usOutPostalDeliveryNumber}));
    }
    mark(12, !r.m_usOutBuildingName1.IsEmpty());
    mark(13, !r.m_usOutBuildingName2.IsEmpty());
    mark(14, AnyNotEmpty({&r.m_usOutFlatUnitNumber, &r.m_usOutFlatUnitType}));
    mark(15, AnyNotEmpty({&r.m_usOutFloorLevelNumber, &r.m_usOutFloorLevelType}));
    // Set for every match, but it lies beyond kExamined and so carries no weight in the
    // percentage.
    mark(18, true);
  }
  UniString& relevance = result->resultTexts[kElementRelevance];
  relevance.Truncate(0);
  relevance.AppendAscii(text);
}

// Each relevant position has an equal share of 100 percent, and its input status decides how much
// of the share counts: none for 0, a quarter for 1, half for 4, otherwise the whole.
void DedicatedProcessorAUS::SetResultPercentage() {
  AddressRecord* result = FirstResult();
  if (result == nullptr) return;
  const UniString& relevance = result->resultTexts[kElementRelevance];
  const char* in = result->elementInputStatus;
  UniString& percentage = result->resultTexts[kResultPercentage];
  std::int64_t j = 0;
  for (int i = 0; i < kExamined; ++i) {
    if (RelevanceAt(relevance, i) != '0') ++j;
  }
  percentage.Truncate(0);
  // Also keeps the division below from dividing by zero.
  if (j == 0) {
    percentage.AppendAscii("0.00");
    return;
  }
  // One percent is 1000000 units. With five relevant positions a share is 20000000; four full ones
  // and one of status 4 make 90000000, so p is 9000 and the text "90.00".
  const std::int64_t w = 100000000 / j;
  std::int64_t sum = 0;
  for (int i = 0; i < kExamined; ++i) {
    if (RelevanceAt(relevance, i) == '0') continue;
    switch (in[i]) {
      case '0':
        break;
      case '1':
        sum += w / 4;
        break;
      case '4':
        sum += w / 2;
        break;
      default:
        sum += w;
        break;
    }
  }
  const std::int64_t p = sum / 10000;
  std::int64_t whole = sum / 1000000;
  // Makes up for the integer division: three full shares of 33333333 give 99999999 and p 9999,
  // which must read as 100. Below the limit the text drops the hundredths, but m_i32Percent100
  // keeps them: p 7499 reads "74.00".
  if (p > 9900) {
    m_pWork->m_Result.m_i32Percent100 = 10000;
    whole = 100;
  } else {
    m_pWork->m_Result.m_i32Percent100 = static_cast<std::int32_t>(p);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%lld.00", static_cast<long long>(whole));
  percentage.AppendAscii(text);
}

char DedicatedProcessorAUS::ProcessStatusLevel(char letter, const UniString& relevance,
                                               const char* inputStatus) const {
  const AusResultFields& r = m_pWork->m_Result;
  switch (letter) {
    case 'I':
      if (r.m_bLocalityVerified != 0) {
        return (r.m_bPostalMatched != 0 || r.m_bStreetMatched != 0) ? '4' : '3';
      }
      if (r.m_aCheckRows[kRowPostcode][0] != 0 || r.m_aCheckRows[kRowLocality][0] != 0) {
        return '2';
      }
      return '1';
    case 'V': {
      char digit = '4';
      for (int i = 0; i < kExamined; ++i) {
        if (RelevanceAt(relevance, i) != '1') continue;
        if (inputStatus[i] == '5') digit = '3';
        if (inputStatus[i] == '2') digit = '2';
      }
      return digit;
    }
    case 'C': {
      if (!r.m_usResultCode.EqualsAscii("E0")) return '2';
      for (int i = 0; i < kExamined; ++i) {
        if (RelevanceAt(relevance, i) == '1' && (inputStatus[i] == '2' || inputStatus[i] == '1')) {
          return '3';
        }
      }
      return '4';
    }
    default:
      return '0';
  }
}

void DedicatedProcessorAUS::SetProcessStatus() {
  AddressRecord* result = FirstResult();
  if (result == nullptr) return;
  AusResultFields& r = m_pWork->m_Result;
  const char* in = result->elementInputStatus;
  const char* res = result->elementResultStatus;
  UniString& percentage = result->resultTexts[kResultPercentage];
  char letter = 'V';
  // A postal match overrides status 3 at positions 15 and 16. Without one the address is rejected,
  // and percentage and identifier are reset so that they agree with the letter.
  if ((res[15] == '3' || res[16] == '3') && r.m_bPostalMatched == 0) {
    letter = 'I';
    percentage.Truncate(0);
    percentage.AppendAscii("0.00");
    r.m_usDpid.AssignLatin1("00000000", 8);
  } else if (!IsDpidFound()) {
    letter = 'I';
    percentage.Truncate(0);
    percentage.AppendAscii("0.00");
  } else {
    for (int i = 0; i < kExamined && letter == 'V'; ++i) {
      // strchr also finds the terminator of its string, so a zero byte would pass as a permitted
      // status without the second test.
      if (std::strchr("0256", in[i]) == nullptr || in[i] == 0) letter = 'C';
    }
    for (int i = 0; i < kExamined && letter == 'V'; ++i) {
      // Even when each input status is acceptable, one result status 8 turns V into C.
      if (res[i] == '8') letter = 'C';
    }
  }
  // Needs the final letter, so it comes after both loops.
  const char digit = ProcessStatusLevel(letter, result->resultTexts[kElementRelevance], in);
  result->shortStatus[0] = letter;
  result->shortStatus[1] = digit;
  result->shortStatus[2] = 0;
  const bool high = digit == '3' || digit == '4';
  const bool two = digit == '2';
  std::int32_t score = 0;
  // V3 and V4 score 5 and V2 scores 4; C3 and C4 score 3 and C2 scores 2; I3 and I4 score 2, I2
  // scores 1 and I1 scores 0.
  if (letter == 'V') score = high ? 5 : 4;
  if (letter == 'C') score = high ? 3 : 2;
  if (letter == 'I') score = high ? 2 : (two ? 1 : 0);
  result->mailabilityScore = score;
}

}  // namespace QV
