/*
 * Exercises the table of corrections for sets of open categories, from the places its values get
 * to the file that carries them. A correction adds two parts: the set's own terms, weighted by the
 * stock, and one bonus cell found from set, sum and stock. The first test shows that the index
 * functions give no place twice; the reading test then relies on those functions to work out what
 * to expect. TellingTable supplies the whole file that the reading and refusal tests start from.
 */
#include "computer/set_corrections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/constants.h"

namespace ruvello {
namespace {

// A table whose every value tells where it is: set s's term t is (s % 300 + t) / 100 points,
// bonus cell c is -(c % 200) / 100.
std::string TellingTable() {
  std::vector<double> terms(CorrectedSetCount() * kSetTerms);
  for (std::size_t at = 0; at < terms.size(); ++at) {
    // Terms lie set after set, so at / kSetTerms is the set and at % kSetTerms the term: set 301's
    // term 0 is 0.01. The wrap at 300 keeps the values within the file's sixteen-bit hundredths.
    terms[at] = static_cast<double>(at / kSetTerms % 300 + at % kSetTerms) / 100;
  }
  std::vector<double> bonus(BonusCellCount());
  for (std::size_t at = 0; at < bonus.size(); ++at)
    bonus[at] = -static_cast<double>(at % 200) / 100;
  std::string problem;
  const std::optional<std::string> bytes = SetCorrectionsFile(terms, bonus, problem);
  // ASSERT_TRUE needs a void function, so a failed write is reported here and an empty string
  // returned.
  EXPECT_TRUE(bytes) << problem;
  return bytes.value_or("");
}

TEST(SetCorrectionsTest, GivesEverySetAndEveryBonusCellAPlaceOfItsOwn) {
  std::vector<bool> setTaken(CorrectedSetCount(), false);
  for (CategoryBits set = 0; set <= kAllCategories; ++set) {
    const int open = std::popcount(set);
    if (open < kCorrectedFrom || open > kCorrectedTo) continue;
    const std::size_t index = CorrectedSetIndex(set);
    ASSERT_LT(index, setTaken.size()) << set;
    ASSERT_FALSE(setTaken[index]) << "set " << set << " shares place " << index;
    setTaken[index] = true;
  }
  // With no place shared, none left over means that the index fills the table exactly.
  EXPECT_EQ(std::ranges::count(setTaken, false), 0);

  // The cells of each count of open categories and set of open numbers, by a set of them.
  std::vector<bool> cellTaken(BonusCellCount(), false);
  for (CategoryBits numbers = 0; numbers <= kNumberCategories; ++numbers) {
    for (int open = kCorrectedFrom; open <= kCorrectedTo; ++open) {
      const int combinations = open - std::popcount(numbers);
      if (combinations < 0 || combinations > kCategoriesPerPlayer - kFaces) continue;
      // The lowest combination bits stand for any choice of that many. Two numbers with 10 open
      // leave 8 combinations: eight ones shifted above the six number bits.
      const CategoryBits set = numbers | (((CategoryBits{1} << combinations) - 1) << kFaces);
      // A used category adds at most two throws to the stock, and zero counts too: 19 open means
      // one used, so stocks 0 to 2.
      const int stocks = std::min(kCorrectedStocks, 2 * (kCategoriesPerPlayer - open) + 1);
      for (int sum = 0; sum < kCorrectedSums; ++sum) {
        for (int stock = 0; stock < stocks; ++stock) {
          const std::size_t cell = BonusCellIndex(set, sum, stock);
          ASSERT_LT(cell, cellTaken.size());
          ASSERT_FALSE(cellTaken[cell]) << set << ", sum " << sum << ", stock " << stock;
          cellTaken[cell] = true;
        }
      }
    }
  }
}

TEST(SetCorrectionsTest, ReadsBackWhatWasWrittenForEachSetAndCell) {
  const std::string bytes = TellingTable();
  std::string problem;
  const std::optional<SetCorrections> table = SetCorrections::Read(bytes, problem);
  ASSERT_TRUE(table) << problem;
  const CategoryBits sets[] = {0x000FF, 0xF0F0F, 0x7FFFF, 0xFFFFE, 0xAAAAA};
  for (const CategoryBits set : sets) {
    for (const int sum : {0, 37, 84, 120}) {
      for (const int stock : {0, 1, 2, 7, 24, 30}) {
        const int open = std::popcount(set);
        const int keptCap = std::min(kCorrectedStocks - 1, 2 * (kCategoriesPerPlayer - open));
        // Stocks that cannot arise are skipped, but 30, above the cap for every set here, stays in
        // to show that a larger stock still finds its cell.
        if (stock > keptCap && stock != 30) continue;
        const std::array<double, kSetTerms> terms = SetTermsAt(stock);
        double expected = -static_cast<double>(BonusCellIndex(set, sum, stock) % 200) / 100;
        for (std::size_t term = 0; term < terms.size(); ++term) {
          expected += static_cast<double>(CorrectedSetIndex(set) % 300 + term) / 100 * terms[term];
        }
        EXPECT_NEAR(table->of(set, sum, stock), expected, 1e-9)
            << set << ", sum " << sum << ", stock " << stock;
      }
    }
  }
  // Outside 8 to 19 open: no correction.
  EXPECT_EQ(table->of(0x0007F, 50, 3), 0);
  EXPECT_EQ(table->of(kAllCategories, 0, 0), 0);
}

TEST(SetCorrectionsTest, RefusesATableThatIsNotWhole) {
  const std::string good = TellingTable();
  std::string damaged = good;
  damaged[good.size() / 2] = static_cast<char>(damaged[good.size() / 2] ^ 0x10);
  std::string otherSets = good;
  // The byte right after the eight-byte mark. The message expected is about the sets, not the
  // checksum, so the reader must look at this first.
  otherSets[8] = static_cast<char>(otherSets[8] + 1);
  const struct {
    const char* what;
    std::string bytes;
    const char* problem;
  } cases[] = {
      {"empty", "", "not a table of set corrections"},
      {"another kind of file", "RVSETS2\n" + good.substr(8), "not a table of set corrections"},
      {"for other sets", otherSets, "a table for other sets"},
      {"cut short", good.substr(0, good.size() - 2), "were expected"},
      {"longer", good + "??", "were expected"},
      {"one byte changed", damaged, "checksum does not match"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(SetCorrections::Read(c.bytes, problem)) << c.what;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
  }
}

TEST(SetCorrectionsTest, WritesNoValueThatSixteenBitsOfHundredthsCannotHold) {
  std::vector<double> terms(CorrectedSetCount() * kSetTerms, 0);
  const std::vector<double> bonus(BonusCellCount(), 0);
  std::string problem;
  EXPECT_TRUE(SetCorrectionsFile(terms, bonus, problem)) << problem;
  // 32768 hundredths, one more than a signed sixteen-bit number holds; -32767 below still fits.
  terms[5] = 327.68;
  EXPECT_FALSE(SetCorrectionsFile(terms, bonus, problem));
  EXPECT_NE(problem.find("does not fit"), std::string::npos) << problem;
  terms[5] = -327.67;
  EXPECT_TRUE(SetCorrectionsFile(terms, bonus, problem)) << problem;
  // One term short of the full count: a table of the wrong size is refused whatever its values.
  terms.pop_back();
  EXPECT_FALSE(SetCorrectionsFile(terms, bonus, problem));
}

TEST(SetCorrectionsTest, TheProgramsOwnTableIsAccepted) {
  EXPECT_FALSE(SetCorrections::Shipped().empty());
}

}  // namespace
}  // namespace ruvello
