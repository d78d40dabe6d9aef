// Greek romanisation, conversion passes 2 and 3 (see GreekRomanization.h).

#include "text/passes/GreekRomanization.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "text/passes/RomanizationOutput.h"
#include "text/UniString.h"

namespace QV {

namespace {

// The capitals that the rules name.
enum : char16_t {
  kAlpha = 0x0391, kBeta = 0x0392, kGamma = 0x0393, kDelta = 0x0394, kEpsilon = 0x0395,
  kZeta = 0x0396, kEta = 0x0397, kTheta = 0x0398, kIota = 0x0399, kKappa = 0x039A,
  kLambda = 0x039B, kMu = 0x039C, kNu = 0x039D, kXi = 0x039E, kOmicron = 0x039F, kPi = 0x03A0,
  kRho = 0x03A1, kSigma = 0x03A3, kTau = 0x03A4, kUpsilon = 0x03A5, kPhi = 0x03A6,
  kChi = 0x03A7, kPsi = 0x03A8, kOmega = 0x03A9, kIotaDialytika = 0x03AA,
  kUpsilonDialytika = 0x03AB, kAlphaTonos = 0x0386, kAnoTeleia = 0x0387, kEpsilonTonos = 0x0388,
  kEtaTonos = 0x0389, kIotaTonos = 0x038A, kOmicronTonos = 0x038C, kUpsilonTonos = 0x038E,
  kOmegaTonos = 0x038F, kBetaSymbol = 0x03D0, kThetaSymbol = 0x03D1, kPhiSymbol = 0x03D5,
};

bool IsConverted(char16_t u) { return u >= 0x0386 && u <= 0x03F3; }

// Units whose case the further letters of a capital's form follow.
bool IsCaseGivingLetter(char16_t u) { return u == 0x0386 || (u >= 0x0388 && u <= 0x03D5); }

// The form in which the rules compare a unit: small letters as their
// capitals, accented small vowels as the accented capitals, so that an
// accented vowel never matches a plain one.
char16_t CompareForm(char16_t u) {
  switch (u) {
    case 0x03C2: return kSigma;
    case 0x03AC: return kAlphaTonos;
    case 0x03AD: return kEpsilonTonos;
    case 0x03AE: return kEtaTonos;
    case 0x03AF: return kIotaTonos;
    case 0x03CC: return kOmicronTonos;
    case 0x03CD: return kUpsilonTonos;
    case 0x03CE: return kOmegaTonos;
    case 0x0390: return kIotaDialytika;
    case 0x03B0: return kUpsilonDialytika;
    default: break;
  }
  if (u >= 0x03B1 && u <= 0x03CB) return static_cast<char16_t>(u - 0x20);
  return u;
}

// Pass 2, single letters by compare form; nullptr where the unit is kept.
const char16_t* PhoneticLetters(char16_t form) {
  switch (form) {
    case kAlpha: case kAlphaTonos: return u"A";
    case kBeta: case kBetaSymbol: return u"V";
    case kGamma: return u"G";
    case kDelta: return u"DH";
    case kEpsilon: case kEpsilonTonos: return u"E";
    case kZeta: return u"Z";
    case kEta: case kIota: case kUpsilon: case kEtaTonos: case kIotaTonos: case kUpsilonTonos:
    case kIotaDialytika: case kUpsilonDialytika:
      return u"I";
    case kTheta: case kThetaSymbol: return u"TH";
    case kKappa: return u"K";
    case kLambda: return u"L";
    case kMu: return u"M";
    case kNu: return u"N";
    case kXi: return u"X";
    case kOmicron: case kOmega: case kOmicronTonos: case kOmegaTonos: return u"O";
    case kPi: return u"P";
    case kRho: return u"R";
    case kSigma: return u"S";
    case kTau: return u"T";
    case kPhi: case kPhiSymbol: return u"F";
    case kChi: return u"KH";
    case kPsi: return u"PS";
    case kAnoTeleia: return u";";
    default: return nullptr;
  }
}

// Pass 3, single letters by compare form; nullptr where the unit is kept.
const char16_t* LetterForms(char16_t form) {
  switch (form) {
    case kAlpha: return u"A";
    case kBeta: case kBetaSymbol: return u"V";
    case kGamma: return u"G";
    case kDelta: return u"D";
    case kEpsilon: return u"E";
    case kZeta: return u"Z";
    case kEta: case kEtaTonos: return u"\u012A";
    case kTheta: case kThetaSymbol: return u"TH";
    case kIota: return u"I";
    case kKappa: return u"K";
    case kLambda: return u"L";
    case kMu: return u"M";
    case kNu: return u"N";
    case kXi: return u"X";
    case kOmicron: return u"O";
    case kPi: return u"P";
    case kRho: return u"R";
    case kSigma: return u"S";
    case kTau: return u"T";
    case kUpsilon: return u"Y";
    case kPhi: case kPhiSymbol: return u"F";
    case kChi: return u"CH";
    case kPsi: return u"PS";
    case kOmega: return u"\u014C";
    case kAlphaTonos: return u"\u00C1";
    case kEpsilonTonos: return u"\u00C9";
    case kIotaTonos: return u"\u00CD";
    case kOmicronTonos: return u"\u00D3";
    case kUpsilonTonos: return u"\u00DD";
    case kOmegaTonos: return u"\u1E52";
    case kIotaDialytika: return u"\u00CF";
    case kUpsilonDialytika: return u"\u0178";
    case kAnoTeleia: return u";";
    default: return nullptr;
  }
}

bool IsOneOf(char16_t u, std::initializer_list<char16_t> set) {
  for (char16_t s : set) {
    if (u == s) return true;
  }
  return false;
}

// The reading window of both passes: the input units and the position.
struct GreekCursor {
  const char16_t* in;
  std::uint32_t n;
  std::uint32_t i;

  char16_t At(std::uint32_t k) const { return i + k < n ? in[i + k] : char16_t{0}; }
  char16_t Form(std::uint32_t k) const { return CompareForm(At(k)); }
  // The unit before the current one, and whether there is one.
  bool AtStart() const { return i == 0; }
  char16_t Previous() const { return i == 0 ? char16_t{0} : in[i - 1]; }
  // Case of the current letter and of the further letters of its form.
  bool Lower() const { return IsLowerCaseUnit(in[i]); }
  bool RestLower() const {
    const char16_t next = At(1);
    return Lower() || (IsCaseGivingLetter(next) && IsLowerCaseUnit(next));
  }
};

// Pass 2 for the Greek unit under the cursor; returns the units taken.
std::uint32_t PhoneticStep(const GreekCursor& c, RomanizationOutput& out) {
  const char16_t form = c.Form(0);
  const char16_t n1 = c.Form(1);
  const char16_t n2 = c.Form(2);
  const bool lower = c.Lower();
  const bool rest = c.RestLower();
  auto put = [&](const char16_t* letters, std::uint32_t taken) {
    PutCased(out, letters, lower, rest);
    return taken;
  };
  const char16_t previous = c.Previous();
  const bool openingPosition = c.AtStart() || previous <= 0x0040;
  const bool afterGreek = !c.AtStart() && IsConverted(previous);
  switch (form) {
    case kAlpha:
      if (n1 == kIota) return put(u"E", 2);
      if (n1 == kUpsilon) return put(u"AV", 2);
      break;
    case kEpsilon:
      if (n1 == kIota) return put(u"I", 2);
      if (n1 == kUpsilon) return put(u"EV", 2);
      break;
    case kOmicron:
      if (n1 == kIota) return put(u"I", 2);
      if (n1 == kUpsilon) return put(u"U", 2);
      break;
    case kUpsilon:
      if (n1 == kIota) return put(u"I", 2);
      break;
    case kEta:
      if (n1 == kUpsilon) return put(u"IV", 2);
      break;
    case kGamma:
      if (IsOneOf(n1, {kEpsilon, kEta, kIota, kUpsilon})) return put(u"Y", 1);
      if ((n1 == kAlpha || n1 == kOmicron) && n2 == kIota) return put(u"Y", 1);
      if (n1 == kGamma) return put(u"NG", 2);
      if (n1 == kXi) return put(u"NX", 2);
      if (n1 == kChi) return put(u"NKH", 2);
      if (n1 == kKappa) {
        if (openingPosition) return put(u"G", 2);
        if (afterGreek) return put(u"NG", 2);
        return put(u"G", 1);
      }
      break;
    case kMu:
      if (n1 == kPi || n1 == kBeta) {
        if (openingPosition) return put(u"B", 2);
        if (afterGreek) return put(u"MB", 2);
        return put(u"M", 1);
      }
      break;
    case kNu:
      if (n1 == kTau && n2 == kZeta) return put(u"NTZ", 3);
      if (n1 == kTau || n1 == kDelta) {
        return put(afterGreek || n2 == kRho ? u"ND" : u"D", 2);
      }
      break;
    case kChi:
    case kPsi:
      // Both letters of KH and PS keep the case of the letter itself.
      PutCased(out, PhoneticLetters(form), lower, lower);
      return 1;
    default:
      break;
  }
  const char16_t* letters = PhoneticLetters(form);
  if (letters == nullptr) {
    out.Put(c.in[c.i]);
    return 1;
  }
  return put(letters, 1);
}

// Pass 3 for the Greek unit under the cursor; returns the units taken.
std::uint32_t LetterStep(const GreekCursor& c, RomanizationOutput& out) {
  const char16_t form = c.Form(0);
  const bool lower = c.Lower();
  if (c.Form(1) == kUpsilon && IsOneOf(form, {kAlpha, kEpsilon, kEta, kOmicron})) {
    // The U of the diphthong takes the case of the upsilon.
    PutCased(out, LetterForms(form), lower, lower);
    PutCased(out, u"U", IsLowerCaseUnit(c.At(1)), false);
    return 2;
  }
  const char16_t* letters = LetterForms(form);
  if (letters == nullptr) {
    out.Put(c.in[c.i]);
  } else if (form == kPsi) {
    PutCased(out, letters, lower, lower);
  } else {
    PutCased(out, letters, lower, c.RestLower());
  }
  return 1;
}

int RomanizeGreek(UniString& text, std::uint32_t factor,
                  std::uint32_t (*step)(const GreekCursor&, RomanizationOutput&)) {
  const std::uint32_t n = text.GetUnitLength();
  if (n == 0) return 0;
  RomanizationOutput out(text, std::uint64_t{factor} * n);
  GreekCursor c{text.GetUnits(), n, 0};
  while (c.i < n) {
    if (!IsConverted(c.in[c.i])) {
      out.Put(c.in[c.i]);
      ++c.i;
      continue;
    }
    c.i = std::min(n, c.i + step(c, out));
  }
  return out.Install();
}

}  // namespace

int RomanizeGreekPhonetic(UniString& text, std::int32_t /*argument*/) {
  return RomanizeGreek(text, 4, PhoneticStep);
}

int RomanizeGreekLetters(UniString& text, std::int32_t /*argument*/) {
  return RomanizeGreek(text, 2, LetterStep);
}

}  // namespace QV
