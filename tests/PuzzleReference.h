#pragma once
// Plain references for puzzles, written straight from the puzzle's rules, for tests and
// benchmarks to hold the solver against: a count of solutions that visits each one, and
// seeded random puzzles.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace reference {

// Counts the solutions one by one: the letters of the dice in alphabetical order each go onto a
// die that has a free face and holds no letter sharing a word with it; a die not used yet is only
// ever the lowest-numbered unused one, so each unordered set of four dice is met exactly once.
// The letters of the dice are `letters` (bit n for 'A' + n), or the words' when it is 0; words of
// any length count, a letter in no word goes wherever a face is free; other than 24 letters
// count no solution.
class PlainCount {
 public:
  explicit PlainCount(const std::vector<std::string>& words, std::uint32_t letters = 0) {
    for (const std::string& word : words) {
      for (char a : word) {
        letters_ |= Bit(a);
        for (char b : word) {
          if (a != b) conflicts_[static_cast<std::size_t>(a - 'A')] |= Bit(b);
        }
      }
    }
    if (letters != 0) letters_ = (letters_ & ~letters) != 0 ? 0 : letters;
    for (int n = 0; n < 26; ++n) {
      if (letters_ >> n & 1) order_.push_back(n);
    }
  }
  std::uint64_t Count() {
    if (order_.size() != 24) return 0;
    dice_ = {};
    sizes_ = {};
    return Place(0, 0);
  }

 private:
  static std::uint32_t Bit(char c) { return std::uint32_t{1} << (c - 'A'); }
  std::uint64_t Place(std::size_t k, int usedDice) {
    if (k == order_.size()) return 1;
    const int letter = order_[k];
    std::uint64_t count = 0;
    for (int d = 0; d < std::min(usedDice + 1, 4); ++d) {
      const auto die = static_cast<std::size_t>(d);
      if (sizes_[die] == 6 || (dice_[die] & conflicts_[static_cast<std::size_t>(letter)]) != 0) {
        continue;
      }
      dice_[die] |= std::uint32_t{1} << letter;
      ++sizes_[die];
      count += Place(k + 1, std::max(usedDice, d + 1));
      dice_[die] &= ~(std::uint32_t{1} << letter);
      --sizes_[die];
    }
    return count;
  }

  std::uint32_t letters_ = 0;
  std::array<std::uint32_t, 26> conflicts_{};
  std::vector<int> order_;
  std::array<std::uint32_t, 4> dice_{};
  std::array<int, 4> sizes_{};
};

inline std::uint64_t PlainCountSolutions(const std::vector<std::string>& words,
                                         std::uint32_t letters = 0) {
  return PlainCount(words, letters).Count();
}

// Counts the solutions with the dice told apart (die 1 to 4), each letter on one of the dice
// its entry of `dice` allows (bit d - 1 for die d, by letter index), up to `limit`: the letters
// in alphabetical order each go onto an allowed die that has a free face and holds no letter
// sharing a word with it.
inline std::uint64_t PlainCountWithin(const std::vector<std::string>& words,
                                      const std::array<unsigned, 26>& dice, std::uint64_t limit) {
  std::array<std::uint32_t, 26> conflicts{};
  std::vector<int> letters;
  std::uint32_t used = 0;
  for (const std::string& word : words) {
    for (char a : word) {
      used |= std::uint32_t{1} << (a - 'A');
      for (char b : word) {
        if (a != b) conflicts[static_cast<std::size_t>(a - 'A')] |= std::uint32_t{1} << (b - 'A');
      }
    }
  }
  for (int n = 0; n < 26; ++n) {
    if (used >> n & 1) letters.push_back(n);
  }
  std::array<std::uint32_t, 4> onDie{};
  std::array<int, 4> sizes{};
  std::uint64_t count = 0;
  const auto place = [&](auto& self, std::size_t k) -> void {
    if (count >= limit) return;
    if (k == letters.size()) {
      ++count;
      return;
    }
    const auto letter = static_cast<std::size_t>(letters[k]);
    for (std::size_t d = 0; d < 4; ++d) {
      if ((dice[letter] >> d & 1) == 0 || sizes[d] == 6 || (onDie[d] & conflicts[letter]) != 0)
        continue;
      onDie[d] |= std::uint32_t{1} << letter;
      ++sizes[d];
      self(self, k + 1);
      onDie[d] &= ~(std::uint32_t{1} << letter);
      --sizes[d];
    }
  };
  place(place, 0);
  return count;
}

// A legal puzzle from `seed`: 24 of the 26 letters dealt onto four dice, then `extra` random
// throws of those dice as words beyond six words that use every letter (so it has at least one
// solution); with `spoilers`, that many more words of four letters drawn from anywhere among
// the 24, which usually leave no solution.
inline std::vector<std::string> RandomPuzzle(unsigned seed, int extra, int spoilers = 0) {
  std::mt19937 random(seed);
  std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::shuffle(letters.begin(), letters.end(), random);
  letters.resize(24);
  std::array<std::string, 4> dice;
  for (int d = 0; d < 4; ++d) dice[static_cast<std::size_t>(d)] = letters.substr(6 * d, 6);
  std::vector<std::string> words;
  for (int f = 0; f < 6; ++f) {
    // Face f + d of die d: the six words use each face of each die once.
    std::string word(4, ' ');
    for (std::size_t d = 0; d < 4; ++d) word[d] = dice[d][(static_cast<std::size_t>(f) + d) % 6];
    std::shuffle(word.begin(), word.end(), random);
    words.push_back(word);
  }
  std::uniform_int_distribution<int> face(0, 5);
  for (int i = 0; i < extra; ++i) {
    std::string word;
    for (const std::string& die : dice) word += die[static_cast<std::size_t>(face(random))];
    std::shuffle(word.begin(), word.end(), random);
    words.push_back(word);
  }
  for (int i = 0; i < spoilers; ++i) {
    std::string pool = letters;
    std::shuffle(pool.begin(), pool.end(), random);
    words.push_back(pool.substr(0, 4));
  }
  return words;
}

// RandomPuzzle(seed, 30) with no word to spare: each word in turn left out while the others still
// use 24 letters and leave exactly one solution.
inline std::vector<std::string> MinimalRandomPuzzle(unsigned seed) {
  std::vector<std::string> words = RandomPuzzle(seed, 30);
  const auto letters = [](const std::vector<std::string>& list) {
    std::uint32_t mask = 0;
    for (const std::string& word : list) {
      for (char c : word) mask |= std::uint32_t{1} << (c - 'A');
    }
    return mask;
  };
  for (std::size_t i = 0; i < words.size();) {
    std::vector<std::string> fewer = words;
    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
    if (letters(fewer) == letters(words) && PlainCountSolutions(fewer) == 1) {
      words = fewer;
    } else {
      ++i;
    }
  }
  return words;
}

}  // namespace reference
