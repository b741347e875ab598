#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

#include "game/data/Config.h"
#include "game/data/Profile.h"
#include "game/data/Statistics.h"
#include "game/frame/MathUtils.h"
#include "tests/game/data/DataFixture.h"

namespace {

using Orvo::Profile;
using Orvo::Statistics;
using Limits = std::numeric_limits<int32_t>;

constexpr int32_t STARTS[] = {Limits::min(),     Limits::min() + 1, -1, 0, 1,
                              Limits::max() - 1, Limits::max()};

int32_t Saturated(int64_t sum) {
    return static_cast<int32_t>(std::clamp<int64_t>(sum, Limits::min(), Limits::max()));
}

TEST(SaturatingAddTest, StopsAtTheEndsOfTheRange) {
    for (const int32_t a : STARTS) {
        for (const int32_t b : STARTS) {
            EXPECT_EQ(Orvo::MathUtils::SaturatingAdd(a, b), Saturated(int64_t{a} + b))
                << a << " + " << b;
        }
    }
}

class CountersTest : public TestSupport::DataFixture {};

// Every rule that adds to a saved counter, from every kind of value the save file or the
// settings store can hold (UBSan stops the test on a wrapping add).
TEST_F(CountersTest, EveryCounterRuleStopsAtTheEndsOfTheRange) {
    Profile* p = Profile::Instance();
    Statistics* s = Statistics::Instance();
    struct Rule {
        const char* name;
        std::function<void(int32_t)> set;
        std::function<void()> add;
        std::function<int32_t()> get;
        int32_t step;
    };
    const Rule rules[] = {
        {"coins won", [p](int32_t v) { p->SetCoinAmount(v); }, [p] { p->AddCoins(60); },
         [p] { return p->CoinAmount(); }, 60},
        {"coins spent", [p](int32_t v) { p->SetCoinAmount(v); }, [p] { p->AddCoins(-300); },
         [p] { return p->CoinAmount(); }, -300},
        {"keys", [p](int32_t v) { p->SetKeyAmount(v); }, [p] { p->AddKeys(3); },
         [p] { return p->KeyAmount(); }, 3},
        {"skins bought", [p](int32_t v) { p->SetBuyCount(v); }, [p] { p->CountPurchase(); },
         [p] { return p->BuyCount(); }, 1},
        {"levels played", [s](int32_t v) { s->SetPlayCount(v); }, [s] { s->CountPlay(); },
         [s] { return s->PlayCount(); }, 1},
        {"keys collected", [s](int32_t v) { s->SetKeyCount(v); }, [s] { s->CountKey(); },
         [s] { return s->KeyCount(); }, 1},
    };
    for (const Rule& rule : rules) {
        for (const int32_t start : STARTS) {
            rule.set(start);
            rule.add();
            EXPECT_EQ(rule.get(), Saturated(int64_t{start} + rule.step))
                << rule.name << " " << start;
        }
    }
    // What is kept is what the next run reads.
    Step();
    NewRun();
    EXPECT_EQ(Profile::Instance()->CoinAmount(), Limits::max() - 300);
    EXPECT_EQ(Profile::Instance()->BuyCount(), Limits::max());
    EXPECT_EQ(Statistics::Instance()->PlayCount(), Limits::max());
}

TEST_F(CountersTest, TheShopPriceStaysTheLastOneAtTheTopOfThePurchaseCount) {
    Profile* profile = Profile::Instance();
    profile->SetBuyCount(Limits::max() - 1);
    profile->CountPurchase();
    profile->CountPurchase();
    EXPECT_EQ(profile->CharacterPrice(), Orvo::Config::SkinPrices.back());
}

// Eight levels after the last gift, never past the last level number: at the top, a taken
// gift is the last one instead of one on every visit home.
TEST_F(CountersTest, TheGiftComesEightLevelsAfterTheLastOneUpToTheLastLevel) {
    Statistics* stats = Statistics::Instance();
    constexpr int32_t TOP = Profile::MAX_LEVEL;
    const struct {
        int32_t taken;
        int32_t next;  // the first level it is due again, 0: never
    } cases[] = {{1, 9}, {TOP - 9, TOP - 1}, {TOP - 8, TOP}, {TOP - 7, 0}, {TOP, 0}};
    for (const auto& c : cases) {
        stats->TakeGift(c.taken);
        EXPECT_FALSE(stats->GiftDue(c.taken)) << c.taken;
        if (c.next != 0) {
            EXPECT_FALSE(stats->GiftDue(c.next - 1)) << c.taken;
            EXPECT_TRUE(stats->GiftDue(c.next)) << c.taken;
        } else {
            EXPECT_FALSE(stats->GiftDue(TOP)) << c.taken;
        }
    }
}

}  // namespace
