#include "solver/PuzzleMaker.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <random>
#include <stop_token>
#include <unordered_set>
#include <utility>

#include "solver/Relations.h"
#include "solver/SolutionCount.h"

namespace solver {
namespace {

// The most puzzles MakePuzzle counts or explains before it gives up: far more than any level
// needs from an English dictionary (a few hundred at the most in 100 seeds each), and about
// two seconds on a desktop.
constexpr int WorkBudget = 20'000;
// The most dice sets drawn before giving up on finding one that every letter can reach.
constexpr int DiceDrawBudget = 200'000;
// The dice drawn in a row for one choice of the letters on no die, none reaching every letter,
// before those letters are drawn again.
constexpr int DrawsPerLetters = 2'000;
// The fewest words that can use 24 letters.
constexpr std::size_t FewestWords = DieLetterCount / LettersPerWord;
// MakeUnique: the candidates counted for each word it adds, and the most words it adds.
constexpr std::size_t CandidatesPerRound = 48;
constexpr int MostAdded = 24;
// MakeUnique draws its candidates from a fixed seed: the same puzzle and source, the same words.
constexpr std::uint32_t UniqueSeed = 1;

// Thrown out of a search when its stop token is stopped, and caught where the search began.
struct TStopped {};

void Poll(const std::stop_token& stop) {
  if (stop.stop_requested()) throw TStopped{};
}

// Uniform draws and shuffles of our own over std::mt19937, whose output the standard fixes.
class TRandom {
 public:
  explicit TRandom(std::uint32_t seed) : engine_(seed) {}

  // Uniform in [0, n), n > 0. A bound up to 2^32 takes one 32-bit output, and draws past the
  // last whole multiple of n are drawn again, so every seed draws as it always has; a wider
  // bound takes two outputs as one 64-bit number, with the same rejection.
  std::uint64_t Below(std::uint64_t n) {
    constexpr std::uint64_t Range = std::uint64_t{1} << 32;
    if (n <= Range) {
      const std::uint64_t limit = Range - Range % n;
      for (;;) {
        const std::uint64_t x = static_cast<std::uint32_t>(engine_());
        if (x < limit) return x % n;
      }
    }
    // 2^64 mod n, as unsigned arithmetic gives it: draws below it are drawn again.
    const std::uint64_t skip = (0 - n) % n;
    for (;;) {
      const std::uint64_t high = static_cast<std::uint32_t>(engine_());
      const std::uint64_t x = high << 32 | static_cast<std::uint32_t>(engine_());
      if (x >= skip) return x % n;
    }
  }

  // Fisher-Yates, from the back.
  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1], items[Below(i)]);
    }
  }

 private:
  std::mt19937 engine_;
};

struct TSourceWord {
  std::string Text;
  TLetterMask Letters = 0;
};

// The words of the kind in `words`, each once (by its letters: a word spelt another way from
// the same letters adds nothing to a puzzle), in the order first given.
std::vector<TSourceWord> SourceWords(const std::vector<std::string>& words) {
  std::vector<TSourceWord> source;
  std::unordered_set<TLetterMask> seen;
  for (const std::string& word : words) {
    if (!IsFullWord(word)) continue;
    const TLetterMask letters = LetterMask(word);
    if (seen.insert(letters).second) source.push_back({word, letters});
  }
  return source;
}

using TDice = std::array<TLetterMask, DieCount>;

// Whether `dice` throw `word`: one of its letters on each die.
bool Throws(const TDice& dice, TLetterMask word) {
  return std::all_of(dice.begin(), dice.end(),
                     [word](TLetterMask die) { return std::popcount(word & die) == 1; });
}

class TMaker {
 public:
  TMaker(std::vector<TSourceWord> source, const TMakeRequest& request, std::uint32_t seed,
         std::stop_token stop)
      : source_(std::move(source)),
        level_(request.Level),
        freeCount_(std::clamp(request.FreeLetters, 0, MostFreeLetters)),
        random_(seed),
        stop_(std::move(stop)) {
    for (const TSourceWord& word : source_) sourceLetters_ |= word.Letters;
  }

  TMadePuzzle Run() {
    TMadePuzzle made;
    made.SourceWords = source_.size();
    made.SourceLetters = std::popcount(sourceLetters_);
    if (source_.size() < FewestWords || made.SourceLetters < DieLetterCount) {
      made.Problem = TMadePuzzle::TProblem::TooFewWords;
      return made;
    }
    bool anyUnique = false;
    try {
      while (work_ < WorkBudget) {
        std::vector<const TSourceWord*> thrown;
        if (!DrawDice(thrown)) break;
        std::vector<const TSourceWord*> words = Taken(thrown, anyUnique);
        if (words.empty()) continue;
        Minimise(words);
        const TPuzzle puzzle = PuzzleOf(words);
        const TLevel level = LevelOf(puzzle);
        if (level == level_) {
          made.Puzzle = puzzle;
          made.Level = level;
          return made;
        }
      }
    } catch (const TStopped&) {
      made.Problem = TMadePuzzle::TProblem::Stopped;
      return made;
    }
    made.Problem = anyUnique ? TMadePuzzle::TProblem::LevelNotFound : TMadePuzzle::TProblem::NoDice;
    return made;
  }

 private:
  // Draws dice until every letter the words are to use can be reached; `thrown` gets the source
  // words they throw, shuffled. The letters on no die stay those drawn first for the whole make
  // and are drawn again only after DrawsPerLetters dice in a row reach too few letters, so each
  // letter is left out about equally often, rare ones too. False when the draws run out.
  bool DrawDice(std::vector<const TSourceWord*>& thrown) {
    while (draws_ < DiceDrawBudget) {
      Poll(stop_);
      ++draws_;
      if (letters_ == 0 || failedDraws_ == DrawsPerLetters) {
        letters_ = DrawLetters();
        failedDraws_ = 0;
      }
      std::vector<int> order;
      for (TLetterMask m = letters_; m != 0; m &= m - 1) order.push_back(std::countr_zero(m));
      random_.Shuffle(order);
      TDice dice{};
      for (std::size_t i = 0; i < order.size(); ++i) {
        dice[i / FacesPerDie] |= TLetterMask{1} << order[i];
      }
      free_ = DrawFree(dice);
      const TLetterMask wordLetters = letters_ & ~free_;
      thrown.clear();
      TLetterMask reached = 0;
      for (const TSourceWord& word : source_) {
        if ((word.Letters & ~wordLetters) == 0 && Throws(dice, word.Letters)) {
          thrown.push_back(&word);
          reached |= word.Letters;
        }
      }
      if (reached == wordLetters) {
        random_.Shuffle(thrown);
        failedDraws_ = 0;
        return true;
      }
      ++failedDraws_;
    }
    return false;
  }

  // 24 letters of the source, the two left out drawn uniformly (a letter no source word uses
  // is always left out), drawn again while some letter is in no source word of the 24 (with U
  // left out, Q may have none): no dice could reach it.
  TLetterMask DrawLetters() {
    for (;;) {
      TLetterMask letters = sourceLetters_;
      while (std::popcount(letters) > DieLetterCount) {
        std::uint64_t pick = random_.Below(static_cast<std::uint64_t>(std::popcount(letters)));
        TLetterMask m = letters;
        for (; pick > 0; --pick) m &= m - 1;
        letters &= ~(m & (0 - m));
      }
      TLetterMask covered = 0;
      for (const TSourceWord& word : source_) {
        if ((word.Letters & ~letters) == 0) covered |= word.Letters;
      }
      if (covered == letters) return letters;
    }
  }

  // The free letters asked for, on one die drawn at random: two free letters on different dice
  // could change places, and the puzzle would have two solutions.
  TLetterMask DrawFree(const TDice& dice) {
    if (freeCount_ == 0) return 0;
    std::vector<int> faces;
    for (TLetterMask m = dice[random_.Below(DieCount)]; m != 0; m &= m - 1)
      faces.push_back(std::countr_zero(m));
    random_.Shuffle(faces);
    TLetterMask free = 0;
    for (int i = 0; i < freeCount_; ++i)
      free |= TLetterMask{1} << faces[static_cast<std::size_t>(i)];
    return free;
  }

  // The puzzle of `words` on the dice drawn: the words' letters and the free ones.
  TPuzzle PuzzleOf(const std::vector<const TSourceWord*>& words) const {
    TPuzzle puzzle;
    puzzle.Words.reserve(words.size());
    for (const TSourceWord* word : words) {
      puzzle.Words.push_back(word->Text);
      puzzle.Letters |= word->Letters;
    }
    puzzle.Letters |= free_;
    return puzzle;
  }

  // The shortest front of `thrown` with exactly one solution and a level no higher than the
  // one asked for, found by halving; empty when all of `thrown` has no such puzzle.
  std::vector<const TSourceWord*> Taken(const std::vector<const TSourceWord*>& thrown,
                                        bool& anyUnique) {
    const auto front = [&](std::size_t n) {
      return std::vector<const TSourceWord*>(thrown.begin(),
                                             thrown.begin() + static_cast<std::ptrdiff_t>(n));
    };
    const auto shortest = [&](std::size_t low, auto fits) {
      // fits(thrown.size()) holds; the least n >= low where fits(n) does, taking fits as
      // monotone.
      std::size_t high = thrown.size();
      while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (fits(middle)) {
          high = middle;
        } else {
          low = middle + 1;
        }
      }
      return high;
    };
    const auto unique = [&](std::size_t n) { return Unique(PuzzleOf(front(n))); };
    if (!unique(thrown.size())) return {};
    anyUnique = true;
    std::size_t n = shortest(FewestWords, unique);
    if (level_ != TLevel::Expert) {
      const auto easyEnough = [&](std::size_t k) { return LevelOf(PuzzleOf(front(k))) <= level_; };
      if (!easyEnough(thrown.size())) return {};
      n = shortest(n, easyEnough);
    }
    return front(n);
  }

  // Drops, in turn, every word that is not needed, until none is. Runs of words go first, half
  // the words at a time and then ever shorter runs: a front taken for a low level holds many
  // more words than the result, and one test drops a whole run of them.
  void Minimise(std::vector<const TSourceWord*>& words) {
    for (std::size_t run = words.size() / 2; run > 1; run /= 2) {
      for (std::size_t i = 0; i + run <= words.size();) {
        std::vector<const TSourceWord*> fewer = words;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i),
                    fewer.begin() + static_cast<std::ptrdiff_t>(i + run));
        if (Fits(PuzzleOf(fewer))) {
          words = std::move(fewer);
        } else {
          i += run;
        }
      }
    }
    for (bool dropped = true; dropped;) {
      dropped = false;
      for (std::size_t i = 0; i < words.size();) {
        std::vector<const TSourceWord*> fewer = words;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
        if (Fits(PuzzleOf(fewer))) {
          words = std::move(fewer);
          dropped = true;
        } else {
          ++i;
        }
      }
      // One solution and the letters cannot come back by a later drop, only a level can.
      if (level_ == TLevel::Expert) break;
    }
  }

  // Every letter but the free ones in a word, one solution, no higher than the level asked for.
  bool Fits(const TPuzzle& puzzle) {
    if (!Unique(puzzle)) return false;
    return level_ == TLevel::Expert || LevelOf(puzzle) <= level_;
  }

  // Whether the words use every letter of the dice but the free ones and leave exactly one
  // solution. Each count and explanation is one unit of work, and the stop is polled before it.
  bool Unique(const TPuzzle& puzzle) {
    if (std::popcount(puzzle.Letters & ~free_) != DieLetterCount - freeCount_) return false;
    Poll(stop_);
    ++work_;
    return CountSolutions(puzzle) == 1;
  }

  // The level of a puzzle with one solution.
  TLevel LevelOf(const TPuzzle& puzzle) {
    Poll(stop_);
    ++work_;
    return Explain(puzzle).Level.value_or(TLevel::Expert);
  }

  std::vector<TSourceWord> source_;
  TLevel level_;
  int freeCount_;
  TRandom random_;
  std::stop_token stop_;
  TLetterMask sourceLetters_ = 0;
  TLetterMask letters_ = 0;  // the dice's 24 letters, kept between draws of dice
  TLetterMask free_ = 0;     // those of them in no word, on one die
  int work_ = 0;
  int draws_ = 0;
  int failedDraws_ = 0;  // dice drawn in a row for letters_ that reached too few letters
};

}  // namespace

TMadePuzzle MakePuzzle(const std::vector<std::string>& words, const TMakeRequest& request,
                       std::uint32_t seed, std::stop_token stop) {
  TMadePuzzle made = TMaker(SourceWords(words), request, seed, std::move(stop)).Run();
  made.Seed = seed;
  return made;
}

TMadePuzzle MakePuzzle(const std::vector<std::string>& words, TLevel level, std::uint32_t seed,
                       std::stop_token stop) {
  return MakePuzzle(words, TMakeRequest{level, 0}, seed, std::move(stop));
}

std::string MadeComment(TLevel level, std::uint32_t seed, std::string_view source,
                        bool commonOnly) {
  return "# " + std::string(LevelName(level)) + ", seed " + std::to_string(seed) + ", from " +
         std::string(source) + (commonOnly ? ", common words" : "");
}

namespace {

// The letters that stand on more than one die across the solutions of `puzzle` (several of
// them), the dice named after its starting word S: letter x can stand on die d exactly when the
// puzzle with the word of x and S's letters off die d (which puts x on die d) has a solution.
TLetterMask OpenLettersOf(const TPuzzle& puzzle, const std::stop_token& stop) {
  const std::string start = StartingWordOrder(puzzle, Relate(puzzle)).front();
  const TLetterMask startLetters = LetterMask(start);
  TLetterMask open = 0;
  for (TLetterMask rest = puzzle.Letters & ~startLetters; rest != 0; rest &= rest - 1) {
    const char letter = LetterOf(std::countr_zero(rest));
    int dice = 0;
    for (std::size_t d = 0; d < DieCount && dice < 2; ++d) {
      std::string forcing(1, letter);
      for (std::size_t e = 0; e < DieCount; ++e) {
        if (e != d) forcing += start[e];
      }
      const TLetterMask forcingLetters = LetterMask(forcing);
      TPuzzle trial = puzzle;
      if (std::none_of(puzzle.Words.begin(), puzzle.Words.end(),
                       [&](const std::string& w) { return LetterMask(w) == forcingLetters; })) {
        trial.Words.push_back(forcing);
      }
      Poll(stop);
      if (CountSolutions(trial) > 0) ++dice;
    }
    if (dice > 1) open |= LetterBit(letter);
  }
  return open;
}

TPuzzle WithWords(const TPuzzle& puzzle, const std::vector<const TSourceWord*>& words) {
  TPuzzle more = puzzle;
  for (const TSourceWord* word : words) more.Words.push_back(word->Text);
  return more;
}

// MakeUnique, the stop polled before each count of solutions: TStopped when stopped.
TMadeUnique MadeUnique(const TPuzzle& puzzle, const std::vector<std::string>& words,
                       const std::stop_token& stop) {
  TMadeUnique made;
  if (!IsUsable(puzzle)) {
    made.Outcome = TMadeUnique::TOutcome::NotUsable;
    return made;
  }
  Poll(stop);
  std::uint64_t solutions = CountSolutions(puzzle);
  if (solutions == 0) {
    made.Outcome = TMadeUnique::TOutcome::NoSolution;
    made.Conflict = Explain(puzzle).Contradiction;
    return made;
  }
  if (solutions == 1) {
    made.Outcome = TMadeUnique::TOutcome::AlreadyUnique;
    made.Puzzle = puzzle;
    return made;
  }
  made.OpenLetters = OpenLettersOf(puzzle, stop);
  // Candidates: source words of the puzzle's letters, not in it, with an open letter, that the
  // dice of one solution throw; so every puzzle on the way keeps that solution.
  Poll(stop);
  const std::optional<std::array<std::string, DieCount>> solution = FirstListedDice(puzzle);
  TDice dice{};
  for (std::size_t d = 0; d < DieCount; ++d) dice[d] = LetterMask((*solution)[d]);
  std::vector<TLetterMask> present;
  for (const std::string& word : puzzle.Words) present.push_back(LetterMask(word));
  const std::vector<TSourceWord> source = SourceWords(words);
  std::vector<const TSourceWord*> candidates;
  for (const TSourceWord& word : source) {
    if ((word.Letters & ~puzzle.Letters) != 0 || (word.Letters & made.OpenLetters) == 0) continue;
    if (!Throws(dice, word.Letters)) continue;
    if (std::find(present.begin(), present.end(), word.Letters) != present.end()) continue;
    candidates.push_back(&word);
  }
  TRandom random(UniqueSeed);
  random.Shuffle(candidates);
  std::vector<const TSourceWord*> added;
  while (solutions > 1 && !candidates.empty() && static_cast<int>(added.size()) < MostAdded) {
    // The candidate that leaves the fewest solutions, of the first few still in the running.
    std::size_t best = 0;
    std::uint64_t fewest = std::numeric_limits<std::uint64_t>::max();
    for (std::size_t i = 0; i < std::min(candidates.size(), CandidatesPerRound); ++i) {
      std::vector<const TSourceWord*> more = added;
      more.push_back(candidates[i]);
      Poll(stop);
      const std::uint64_t count = CountSolutions(WithWords(puzzle, more));
      if (count < fewest) {
        fewest = count;
        best = i;
      }
    }
    if (fewest == solutions) break;  // none of them narrows the solutions
    added.push_back(candidates[best]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(best));
    solutions = fewest;
  }
  if (solutions != 1) return made;
  // An early word may have been needed only before later ones came.
  for (std::size_t i = added.size(); i-- > 0;) {
    std::vector<const TSourceWord*> fewer = added;
    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
    Poll(stop);
    if (CountSolutions(WithWords(puzzle, fewer)) == 1) added = std::move(fewer);
  }
  made.Outcome = TMadeUnique::TOutcome::Unique;
  made.Puzzle = WithWords(puzzle, added);
  for (const TSourceWord* word : added) made.Added.push_back(word->Text);
  return made;
}

}  // namespace

TMadeUnique MakeUnique(const TPuzzle& puzzle, const std::vector<std::string>& words,
                       std::stop_token stop) {
  try {
    return MadeUnique(puzzle, words, stop);
  } catch (const TStopped&) {
    TMadeUnique stopped;
    stopped.Outcome = TMadeUnique::TOutcome::Stopped;
    return stopped;
  }
}

}  // namespace solver
