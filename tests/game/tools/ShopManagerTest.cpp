/*
 * Checks the skin shop against the shipped catalogue: lookup by id, random draws among unowned
 * skins, the coin test for unlocking, and ownership that outlasts a restart. Both tests go through
 * the ShopManager and Profile singletons, while the save lives in a temporary folder. Restart
 * writes that save and destroys both services, so pointers taken before it are dead and must be
 * fetched again.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "game/data/Profile.h"
#include "game/data/SkinCatalog.h"
#include "game/tools/ShopData.h"
#include "game/tools/ShopManager.h"
#include "tests/support/FreshGame.h"
#include "tests/support/RuntimeFixture.h"
#include "tests/support/TempFolder.h"

namespace Orvo {
namespace {

/// The shipped catalogue over a private data folder.
class ShopManagerTest : public TestSupport::GameRuntimeFixture {
protected:
    // The folder member is already constructed when this body runs, so its path can be used. The
    // fixed seed makes the random draws repeat from run to run.
    ShopManagerTest() {
        Engine::DataFolder::Initialize(folder.Path().string());
        Engine::Random::InitState(5);
    }

    /// Writes the profile and forgets every service, as a closed game does.
    void Restart() {
        // The save must be written while the profile object still exists. Naming the same folder
        // again at the end lets the next Profile find it.
        Profile::Instance()->LateUpdate();
        runtime.DestroyImmediate(ShopManager::Instance()->GetGameObject());
        runtime.DestroyImmediate(Profile::Instance()->GetGameObject());
        TestSupport::FreshGame();
        Engine::DataFolder::Initialize(folder.Path().string());
    }

    TestSupport::TempFolder folder;
};

TEST_F(ShopManagerTest, TheCatalogueAnswersTheShopsQuestions) {
    ShopManager* shop = ShopManager::Instance();
    const std::vector<CharacterSkin>& skins = shop->CharacterSkins();
    ASSERT_GE(skins.size(), 4u);
    EXPECT_EQ(SkinCatalog::Get(), shop->Data());
    EXPECT_EQ(shop->GetCharacterSkin("Glitter")->id, "Glitter");
    EXPECT_EQ(shop->GetCharacterSkin("NoSuchSkin"), &skins.front());
    EXPECT_TRUE(shop->HasCharacterSkin("NoSuchSkin"));

    // A new player owns the first skin; own everything but three more.
    Profile* profile = Profile::Instance();
    EXPECT_TRUE(profile->CharacterSkinOwned(skins[0].id));
    for (size_t i = 4; i < skins.size(); ++i) {
        profile->AddCharacterSkin(skins[i].id);
    }
    const std::string& a = skins[1].id;
    const std::string& b = skins[2].id;
    const std::string& c = skins[3].id;
    std::set<std::string> drawn;
    // With a excluded and the rest owned, only b and c are left; fifty draws give both ample
    // chance to appear.
    for (int i = 0; i < 50; ++i) {
        const CharacterSkin* skin = shop->RandomCharacterSkin(a);
        ASSERT_NE(skin, nullptr);
        drawn.insert(skin->id);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{b, c}));
    EXPECT_EQ(shop->RandomCharacterSkin(a, b)->id, c);
    profile->AddCharacterSkin(c);
    // a and b are still unowned but excluded, so there is nothing to draw although the shop is not
    // fully unlocked.
    EXPECT_EQ(shop->RandomCharacterSkin(a, b), nullptr);
    EXPECT_FALSE(shop->AllUnlocked());
    profile->AddCharacterSkin(a);
    profile->AddCharacterSkin(b);
    EXPECT_TRUE(shop->AllUnlocked());
    EXPECT_EQ(shop->RandomCharacterSkin(), nullptr);

    // The price is an inclusive limit: one coin less fails, the exact amount is enough.
    profile->SetCoinAmount(profile->CharacterPrice() - 1);
    EXPECT_FALSE(shop->CanUnlock());
    profile->SetCoinAmount(profile->CharacterPrice());
    EXPECT_TRUE(shop->CanUnlock());
}

TEST_F(ShopManagerTest, OwnedAndEquippedSkinsSurviveARestartWhicheverServiceStartsFirst) {
    for (const bool catalogueFirst : {true, false}) {
        SCOPED_TRACE(catalogueFirst ? "catalogue first" : "profile first");
        if (catalogueFirst) {
            ShopManager::Instance();
        }
        Profile* profile = Profile::Instance();
        ShopManager::Instance();
        // A new player owns the first skin and wears it.
        EXPECT_EQ(profile->CharacterSkinAmount(), 1);
        EXPECT_EQ(profile->CharacterSkin(), 0u);
        profile->AddCharacterSkin("Glitter");
        profile->SetCharacterSkinName("Glitter");
        Restart();

        if (catalogueFirst) {
            ShopManager::Instance();
        }
        profile = Profile::Instance();
        const ShopData* catalogue = ShopManager::Instance()->Data();
        EXPECT_TRUE(profile->CharacterSkinOwned("Glitter"));
        EXPECT_EQ(profile->CharacterSkinName(), "Glitter");
        // The index is optional, so it is asserted before being dereferenced below.
        ASSERT_TRUE(profile->CharacterSkin());
        EXPECT_EQ(catalogue->SkinId(*profile->CharacterSkin()), "Glitter");
        EXPECT_EQ(profile->CharacterSkinAmount(), 2);
        Restart();
        // Restart has just written the save again, so it can only be removed now; left in place,
        // it would start the second pass with Glitter already owned.
        std::filesystem::remove(Profile::SavePath());
    }
}

}  // namespace
}  // namespace Orvo
