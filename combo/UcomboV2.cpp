#include "combo/UcomboV2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

#include "platform/Dialogs.h"

namespace UcomboV2 {

TComboSet* Combos = nullptr;
std::int64_t Rank = 0;

namespace {

constexpr char kSetupErrorText[] =
    QT_TRANSLATE_NOOP("Messages", "Values for N, R, and selected type exceed max values");

// 2^63: the first value that does not fit a signed 64-bit count.
constexpr long double kCountLimit = 0x1p63L;

// Above this exponent PowerCount gives up and returns 1.
constexpr long double kPowerExponentLimit = 62.999999999L;

// 0! to 20!, the largest factorial that fits a signed 64-bit integer.
constexpr auto kFactorials = [] {
  std::array<std::int64_t, 21> f{};
  f[0] = 1;
  for (std::size_t i = 1; i < f.size(); ++i) f[i] = f[i - 1] * static_cast<std::int64_t>(i);
  return f;
}();
static_assert(kFactorials[20] == 2432902008176640000);

// The kinds of increasing tuples: they keep any N up to 65535.
constexpr bool KeepsLargeN(TComboKind kind) {
  return kind == TComboKind::Combinations || kind == TComboKind::CombinationsDesc ||
         kind == TComboKind::CombinationsColex || kind == TComboKind::CombinationsColexDesc;
}

constexpr bool IsRepetitionKind(TComboKind kind) {
  return kind >= TComboKind::RepPermutations && kind <= TComboKind::RepCombinationsDesc;
}

constexpr bool IsDescending(TComboKind kind) {
  return kind == TComboKind::CombinationsDesc || kind == TComboKind::PermutationsDesc ||
         kind == TComboKind::CombinationsColexDesc || kind == TComboKind::RepPermutationsDesc ||
         kind == TComboKind::RepCombinationsDesc;
}

// The rounded extended value as a count: its integer part, or EInvalidOp when it does not fit.
std::int64_t ToCount(long double value) {
  if (!(value < kCountLimit)) throw EInvalidOp();  // also catches NaN
  return static_cast<std::int64_t>(value);
}

// Rank moves with wrap-around so that a meaningless permutation Count (see Setup) cannot make the
// arithmetic undefined.
inline void MoveRank(std::uint64_t step) {
  Rank = static_cast<std::int64_t>(static_cast<std::uint64_t>(Rank) + step);
}

// ---- Before-first states: the successor rule turns each into the kind's first selection. ----

void BeforeFirst(TComboSet& s) {
  std::int64_t* sel = s.Selected;
  std::int64_t* used = s.InUse;
  const int r = s.R;
  const std::int64_t n = s.N;
  switch (s.Kind) {
    case TComboKind::Combinations:  // 1, 2, ..., R-1, R-1
      for (int i = 1; i < r; ++i) sel[i] = i;
      sel[r] = r - 1;
      break;
    case TComboKind::Permutations:  // 0, N, N-1, ..., N-R+2, all marked
      sel[1] = 0;
      used[0] = 1;
      for (int i = 2; i <= r; ++i) {
        sel[i] = n - i + 2;
        used[sel[i]] = 1;
      }
      break;
    case TComboKind::CombinationsDesc:  // N-R+1, ..., N-1, N+1
      for (int i = 1; i < r; ++i) sel[i] = n - r + i;
      sel[r] = n + 1;
      break;
    case TComboKind::PermutationsDesc:  // N, N-1, ..., N-R+2 marked, then N+1 unmarked
      for (int i = 1; i < r; ++i) {
        sel[i] = n - i + 1;
        used[sel[i]] = 1;
      }
      sel[r] = n + 1;
      break;
    case TComboKind::CombinationsColex:  // 0, 1, ..., R-1
      for (int i = 1; i <= r; ++i) sel[i] = i - 1;
      break;
    case TComboKind::CombinationsColexDesc:  // 1, 2, ..., R-1, N+1
      for (int i = 1; i < r; ++i) sel[i] = i;
      sel[r] = n + 1;
      break;
    case TComboKind::RepPermutations:
    case TComboKind::RepPermutationsAlt:
    case TComboKind::RepCombinations:
    case TComboKind::RepCombinationsAlt:  // 1, ..., 1, 0
      for (int i = 1; i < r; ++i) sel[i] = 1;
      sel[r] = 0;
      break;
    case TComboKind::RepPermutationsDesc:
    case TComboKind::RepCombinationsDesc:  // N, ..., N, N+1
      for (int i = 1; i < r; ++i) sel[i] = n;
      sel[r] = n + 1;
      break;
  }
}

// ---- Successor rules. Each assumes R >= 1 and a state produced by Setup and earlier calls. ----

// Start of the trailing run: the leftmost p such that Selected[p..R] hold one value. Values are at
// least 1 and Selected[0] is 0, so p stops at 1.
inline int TrailingRun(const std::int64_t* sel, int r) {
  int p = r;
  while (sel[p] == sel[p - 1]) --p;
  return p;
}

// The ordered R-tuples of distinct values in lexicographic order: ascending for Step = +1,
// descending for Step = -1. Position p moves to the nearest free value in the direction of Step;
// the positions after it take the free values nearest the start of that direction.
// Live states have Selected[R] marked, or N+1 (the descending before-first state). Exhaustion
// leaves it released (for R >= 2), so later calls return false instead of walking a state whose
// InUse no longer matches Selected.
template <int Step>
bool NextPermutationStep(TComboSet& s) {
  std::int64_t* sel = s.Selected;
  std::int64_t* used = s.InUse;
  const int r = s.R;
  const std::int64_t n = s.N;
  const auto inRange = [n](std::int64_t v) { return v >= 1 && v <= n; };
  if (sel[r] <= n && used[sel[r]] == 0) return false;
  int p = r;
  for (;;) {
    std::int64_t v = sel[p] + Step;
    while (inRange(v) && used[v] != 0) v += Step;
    if (inRange(v)) {
      used[sel[p]] = 0;
      used[v] = 1;
      sel[p] = v;
      break;
    }
    if (p == 1) return false;
    used[sel[p]] = 0;
    --p;
  }
  std::int64_t v = Step > 0 ? 0 : n + 1;
  for (int q = p + 1; q <= r; ++q) {
    do v += Step;
    while (inRange(v) && used[v] != 0);
    used[v] = 1;
    sel[q] = v;
  }
  return true;
}

constexpr auto NextPermutation = NextPermutationStep<+1>;
constexpr auto NextPermutationDesc = NextPermutationStep<-1>;

inline bool NextCombinationDesc(TComboSet& s) {
  std::int64_t* sel = s.Selected;
  const int r = s.R;
  const std::int64_t n = s.N;
  // The rightmost position that can go down: Selected[p] - 1 is still above Selected[p - 1].
  int p = r;
  while (p >= 1 && sel[p] - sel[p - 1] == 1) --p;
  if (p == 0) return false;  // 1, 2, ..., R
  --sel[p];
  for (int q = p + 1; q <= r; ++q) sel[q] = n - r + q;
  return true;
}

inline bool NextCombinationColex(TComboSet& s) {
  std::int64_t* sel = s.Selected;
  const int r = s.R;
  if (sel[1] > s.N - r) return false;  // N-R+1, ..., N
  // Selected[R + 1] is 0, so the scan stops at R at the latest.
  int p = 1;
  while (sel[p + 1] - sel[p] == 1) {
    sel[p] = p;
    ++p;
  }
  ++sel[p];
  return true;
}

inline bool NextCombinationColexDesc(TComboSet& s) {
  std::int64_t* sel = s.Selected;
  const int r = s.R;
  if (sel[r] <= r) return false;  // 1, 2, ..., R
  int p = 1;
  while (sel[p] == p) ++p;
  --sel[p];
  for (int q = p - 1; q >= 1; --q) sel[q] = sel[q + 1] - 1;
  return true;
}

// All R-tuples over 1..N in lexicographic order, like a counter with digits 1..N: ascending for
// Step = +1, descending for Step = -1.
template <int Step>
bool NextRepPermutationStep(TComboSet& s) {
  std::int64_t* sel = s.Selected;
  const int r = s.R;
  const std::int64_t first = Step > 0 ? 1 : s.N;
  const std::int64_t last = Step > 0 ? s.N : 1;
  if (sel[r] != last) {
    sel[r] += Step;
    return true;
  }
  const int p = TrailingRun(sel, r);  // the run holds the last digit
  if (p == 1) return false;           // every position holds it
  sel[p - 1] += Step;
  for (int q = p; q <= r; ++q) sel[q] = first;
  return true;
}

constexpr auto NextRepPermutation = NextRepPermutationStep<+1>;
constexpr auto NextRepPermutationDesc = NextRepPermutationStep<-1>;

inline bool NextRepCombination(TComboSet& s) {
  std::int64_t* sel = s.Selected;
  const int r = s.R;
  if (sel[r] < s.N) {
    ++sel[r];
    return true;
  }
  if (sel[1] >= s.N) return false;    // N, ..., N
  const int p = TrailingRun(sel, r);  // the run holds N and p >= 2
  const std::int64_t v = ++sel[p - 1];
  for (int q = p; q <= r; ++q) sel[q] = v;
  return true;
}

inline bool NextRepCombinationDesc(TComboSet& s) {
  std::int64_t* sel = s.Selected;
  const int r = s.R;
  const int p = TrailingRun(sel, r);
  if (p == 1 && sel[1] <= 1) return false;  // 1, ..., 1
  --sel[p];
  for (int q = p + 1; q <= r; ++q) sel[q] = s.N;
  return true;
}

constexpr std::uint64_t kUp = 1;
constexpr std::uint64_t kDown = ~std::uint64_t{0};  // -1 modulo 2^64

}  // namespace

void TComboSet::Setup(std::uint16_t newR, std::uint16_t newN, TComboKind newKind) {
  N = newN == 0 ? 1 : (newN > MaxItems && !KeepsLargeN(newKind) ? MaxItems : newN);
  R = newR == 0 ? 1 : newR;
  if (!IsRepetitionKind(newKind) && R > N) R = N;
  Kind = newKind;
  std::fill(std::begin(InUse), std::end(InUse), 0);
  std::fill(std::begin(Selected), std::end(Selected), 0);
  if (R > MaxItems) {
    ReportSetupError();
    Count = 0;
    Rank = 0;
    return;
  }
  BeforeFirst(*this);

  // The count is formed before anything is stored, so an EInvalidOp leaves Count and Rank as they
  // were.
  std::int64_t count = 0;
  switch (Kind) {
    case TComboKind::Combinations:
    case TComboKind::CombinationsDesc:
    case TComboKind::CombinationsColex:
    case TComboKind::CombinationsColexDesc:
      count = Binomial(R, N);
      break;
    case TComboKind::Permutations:
    case TComboKind::PermutationsDesc:
      try {
        // Wraps modulo 2^64 past 20! or past 2^63: such a count carries no meaning, and nothing in
        // the program reads it.
        count = static_cast<std::int64_t>(static_cast<std::uint64_t>(Binomial(R, N)) *
                                          static_cast<std::uint64_t>(Factorial(R)));
      } catch (const EInvalidOp&) {
        ReportSetupError();
        count = 0;
      }
      break;
    case TComboKind::RepPermutations:
    case TComboKind::RepPermutationsAlt:
    case TComboKind::RepPermutationsDesc:
      count = PowerCount(R, N);
      break;
    case TComboKind::RepCombinations:
    case TComboKind::RepCombinationsAlt:
    case TComboKind::RepCombinationsDesc:
      count = Binomial(R, static_cast<std::uint16_t>(N + R - 1));  // N, R <= 600
      break;
  }
  Count = count;
  Rank = IsDescending(Kind) ? static_cast<std::int64_t>(static_cast<std::uint64_t>(Count) + 1) : 0;
}

bool TComboSet::GetNextStep() {
  if (R == 0) [[unlikely]] {  // nothing prepared, or a failed Setup
    MoveRank(IsDescending(Kind) ? kDown : kUp);
    return false;
  }
  // The successor rules in the order of TComboKind.
  using Successor = bool (*)(TComboSet&);
  static constexpr Successor Successors[] = {
      [](TComboSet& s) { return s.NextCombination(); },
      NextPermutation,
      NextCombinationDesc,
      NextPermutationDesc,
      NextCombinationColex,
      NextCombinationColexDesc,
      NextRepPermutation,
      NextRepPermutation,  // RepPermutationsAlt
      NextRepPermutationDesc,
      NextRepCombination,
      NextRepCombination,  // RepCombinationsAlt
      NextRepCombinationDesc,
  };
  static_assert(std::size(Successors) ==
                static_cast<std::size_t>(TComboKind::RepCombinationsDesc) + 1);
  const auto kind = static_cast<std::size_t>(Kind);
  // A value outside the twelve kinds has no sequence.
  const bool more = kind < std::size(Successors) && Successors[kind](*this);
  MoveRank(IsDescending(Kind) ? kDown : kUp);
  return more;
}

std::int64_t TComboSet::Binomial(std::uint16_t R, std::uint16_t N) {
  if (N <= R) return 1;
  const int n = N;
  const int r = 2 * R > n ? n - R : R;
  long double a = 1.0L;
  for (int i = 1; i <= r; ++i) {
    const int t = n - i + 1;
    if (t % i == 0) {
      a *= static_cast<long double>(t / i);
    } else {
      a /= static_cast<long double>(i);
      a *= static_cast<long double>(t);
    }
  }
  // An overflow of the extended range leaves infinity, which no later step turns finite.
  if (std::isinf(a)) {
    ReportSetupError();
    return 0;
  }
  return ToCount(a + 0.5L);
}

std::int64_t TComboSet::Factorial(std::uint16_t R) {
  return R < kFactorials.size() ? kFactorials[R] : 1;
}

std::int64_t TComboSet::PowerCount(std::uint16_t R, std::uint16_t N) {
  const long double x = static_cast<long double>(R) * ::logl(static_cast<long double>(N));
  if (x > kPowerExponentLimit) return 1;
  return ToCount(::expl(x) + 0.5L);
}

void TComboSet::ReportSetupError() {
  platform::ShowMessage(kSetupErrorText);
  N = 0;
  R = 0;
}

void Initialization() { Combos = new TComboSet{}; }

void Finalization() {}

}  // namespace UcomboV2
